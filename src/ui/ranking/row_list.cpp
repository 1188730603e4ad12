/*
 * Extends the recycling of the vertical list so that a row is refreshed as soon as it enters a
 * slot at either end.
 */
#include "ui/ranking/row_list.h"

namespace ui::ranking {

bool row_list::move_item_from_top_to_btm() {
    if (!listv::move_item_from_top_to_btm()) return false;
    // The row that entered is the last one in a slot: with top index 3 and 5 slots it is 3 + 5 - 1
    // = 7.
    refresh_row(static_cast<long>(current_top_item_index_) + static_cast<long>(max_item_sprite_count_) - 1);
    return true;
}

bool row_list::move_item_from_btm_to_top() {
    if (!listv::move_item_from_btm_to_top()) return false;
    refresh_row(current_top_item_index_);
    return true;
}

void row_list::refresh_row(long in_index) const {
    if (const auto row = get_item(in_index)) row->refresh();
}

void row_list::refresh_rows() const {
    // Rows without a sprite are skipped; they are refreshed when they scroll in.
    for (const auto& row : item_vec_)
        if (row && row->sprite()) row->refresh();
}

}  // namespace ui::ranking
