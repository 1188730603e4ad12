#include "ui/popups/ranking_worldmap/list/list.h"

namespace ui::popups::ranking_worldmap::list {

list::list(std::shared_ptr<rt::container> in_container, item::fling_fn in_is_strong_auto_move)
    : listv(std::move(in_container), MAX_ROW_VIEWS, GAP), is_strong_auto_move_(std::move(in_is_strong_auto_move)) {}

bool list::make(const std::shared_ptr<rt::texture_atlas>& in_atlas, row_kind in_kind,
                const std::vector<row_info>& in_rows) {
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

bool list::move_item_from_top_to_btm() {
    if (!listv::move_item_from_top_to_btm()) return false;
    refresh_row(static_cast<long>(current_top_item_index_) + static_cast<long>(max_item_sprite_count_) - 1);
    return true;
}

bool list::move_item_from_btm_to_top() {
    if (!listv::move_item_from_btm_to_top()) return false;
    refresh_row(current_top_item_index_);
    return true;
}

void list::refresh_row(long in_index) const {
    if (const auto row = get_item(in_index)) row->refresh();
}

void list::refresh() {
    for (const auto& row : item_vec_)
        if (row && row->sprite()) row->refresh();
}

}  // namespace ui::popups::ranking_worldmap::list
