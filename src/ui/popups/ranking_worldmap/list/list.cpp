/*
 * Rebuilds the ranking's rows from nothing on each make, giving them one shared kind, atlas and
 * fling test.
 */
#include "ui/popups/ranking_worldmap/list/list.h"

namespace ui::popups::ranking_worldmap::list {

list::list(std::shared_ptr<rt::container> in_container, item::fling_fn in_is_strong_auto_move)
    : row_list(std::move(in_container), MAX_ROW_VIEWS, GAP), is_strong_auto_move_(std::move(in_is_strong_auto_move)) {}

bool list::make(const std::shared_ptr<rt::texture_atlas>& in_atlas, row_kind in_kind,
                const std::vector<row_info>& in_rows) {
    // The old rows go before new ones are added. Entries are copied, so in_rows need only live
    // through this call.
    clear_item();
    clear_item_sprite();
    reset();
    for (const row_info& row : in_rows)
        add(std::make_shared<item>(in_kind, in_atlas, is_strong_auto_move_),
            rt::payload::object(std::make_shared<row_info>(row)));
    calc_size();
    refresh();
    return true;
}

}  // namespace ui::popups::ranking_worldmap::list
