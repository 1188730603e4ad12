/*
 * Fills the list from row records and keeps its recycled rows drawn. make rebuilds everything,
 * while the two move overrides redraw just the row that has come in at one end.
 */
#include "ui/popups/message/message_list.h"

#include "ui/popups/message/item.h"

namespace ui::popups::message {

bool message_list::make(const std::vector<row_record>& in_records, const std::shared_ptr<rt::texture_atlas>& in_atlas,
                        bool in_is_init_pos) {
    if (in_records.empty() || !mask_) return false;
    // Read before reset, while the old scroll position is still there to restore.
    const double offset = mask_->y();
    reset();
    for (const row_record& record : in_records) {
        const rt::payload info = rt::payload::object(std::make_shared<row_record>(record));
        // A new item is made only when add_info does not take the record.
        if (!add_info(info)) add(std::make_shared<item>(in_atlas, fling_), info);
    }
    calc_size();
    if (!in_is_init_pos && offset < 0) move(0, static_cast<int>(offset));
    refresh();
    return true;
}

bool message_list::move_item_from_top_to_btm() {
    if (!listv::move_item_from_top_to_btm()) return false;
    // The last view's row: with top index 3 and six views, 3 + 6 - 1 = 8.
    refresh_row(static_cast<long>(current_top_item_index_) + static_cast<long>(max_item_sprite_count_) - 1);
    return true;
}

bool message_list::move_item_from_btm_to_top() {
    if (!listv::move_item_from_btm_to_top()) return false;
    refresh_row(current_top_item_index_);
    return true;
}

void message_list::refresh_row(long in_index) const {
    if (const auto row = get_item(in_index)) row->refresh();
}

void message_list::refresh() {
    for (const auto& row : item_vec())
        if (row->sprite()) row->refresh();
}

}  // namespace ui::popups::message
