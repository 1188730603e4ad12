/*
 * Applies a lesson's board entries to the overlay whenever one of its step rows is run.
 */
#include "tutorial/logic/type/board_lesson.h"

#include "tutorial/ui/tutorial.h"

namespace tutorial::logic::type {

void board_lesson::on_row(const step_row& in_row, const rt::payload&) {
    ui::tutorial& overlay = *tutorial_;
    // The loop goes on after a match because a step may own several entries. They run in table
    // order, so the entry that makes a tool must stand before the one that places it.
    for (const board_step& cell : board_) {
        if (cell.step != in_row.step) continue;
        switch (cell.tool) {
            case board_tool::make_pointer: overlay.init_tools_drag_mode(); break;
            case board_tool::make_highlight: overlay.init_tools_move_count(); break;
            case board_tool::pointer_at: overlay.show_drag_pointer(cell.col, cell.row); break;
            case board_tool::pointer_hidden: overlay.hide_drag_pointer(); break;
            case board_tool::highlight_at: overlay.set_tile_highlight(cell.col, cell.row); break;
            case board_tool::highlight_touch_at: overlay.set_tile_highlight(cell.col, cell.row, true); break;
        }
    }
}

}  // namespace tutorial::logic::type
