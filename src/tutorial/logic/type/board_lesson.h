#pragma once
// A lesson taught on the game field's board, written as a step table with
// one more column: what a step puts on a board cell. The drag lessons use
// it: the finger that demonstrates a drag over the bottom row, and the
// highlighted cells a player is to touch and drag to. The tools of the
// board column are made by the lesson's first step and are not reset from
// step to step: a step that does not name them leaves them as they were.
#include <cstdint>
#include <span>

#include "tutorial/logic/type/table_script.h"

namespace tutorial::logic::type {

enum class board_tool : std::uint8_t {
    make_pointer,          // the drag finger made, hidden
    make_highlight,        // the touch picture and the cell highlight made, hidden
    pointer_at,            // the drag finger plays its cycle from the cell
    pointer_hidden,        // the drag finger hidden, a pending repeat dropped
    highlight_at,          // the cell highlighted; only it takes the touch
    highlight_touch_at,    // the same, with the touch picture over it
};

struct board_step {
    std::uint32_t step = 0;
    board_tool tool = board_tool::pointer_hidden;
    std::uint32_t col = 0;
    std::uint32_t row = 0;
};

class board_lesson : public table_script {
public:
    board_lesson(std::uint32_t in_type, ui::tutorial& in_tutorial, std::uint32_t in_step_end,
                 std::span<const step_row> in_rows, std::span<const board_step> in_board)
        : table_script(in_type, in_tutorial, in_step_end, in_rows), board_(in_board) {}

protected:
    // The board column, after the row's line and mask and before the state
    // it raises, so the state finds the tools in place.
    void on_row(const step_row& in_row, const rt::payload& in_data) override;

private:
    std::span<const board_step> board_;
};

}  // namespace tutorial::logic::type
