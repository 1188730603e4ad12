/*
 * Fills the strip with one entry per level row, keeps track of the single chosen card and moves
 * the strip to centre it. Cards call back into select from their own refresh, so select_item_
 * follows the manager's current level without the list comparing levels itself.
 */
#include "ui/popups/survival_level/list.h"

#include "logic/enums.h"
#include "logic/survival/local_data.h"
#include "ui/popups/survival_level/survival_level.h"

namespace ui::popups::survival_level {

list::list(survival_level* in_owner, std::shared_ptr<rt::container> in_container,
           std::shared_ptr<rt::texture_atlas> in_atlas)
    : listh(std::move(in_container), HOLDER_COUNT, GAP, START_X, START_Y), owner_(in_owner), atlas_(std::move(in_atlas)) {}

void list::fill() {
    reset();
    // A raw pointer into the cards, dropped with the reset so that select never touches an earlier
    // one.
    select_item_ = nullptr;
    // The table's map yields its levels in ascending order.
    for (const auto& [level, row] : logic::survival::local_data::getInstance().data()) {
        const rt::payload info(static_cast<std::int64_t>(level));
        if (!add_info(info)) add(std::make_shared<item>(atlas_, this), info);
    }
    calc_size();
}

bool list::select(item* in_item, bool in_need_change_data) {
    if (!in_item) return false;
    // Choosing the same card again skips the reset to normal.
    if (select_item_ && select_item_ != in_item) select_item_->set_normal();
    select_item_ = in_item;
    in_item->set_select(in_need_change_data);
    return true;
}

void list::refresh(bool in_need_set_pos) {
    // This pass comes before the centring because a card's refresh can change select_item_.
    for (const auto& row : item_vec_) row->refresh();
    if (!in_need_set_pos || !select_item_) return;
    long index = 0;
    while (index < static_cast<long>(item_vec_.size()) && item_vec_[index].get() != select_item_) ++index;
    // PITCH is 158 + 23 = 181, so index 3 gives -543 plus half the screen width left beside one
    // pitch. move takes a difference: from offset -120 to target -300 it gets -180.
    const double target = -PITCH * static_cast<double>(index) + (logic::enums::WIDTH - PITCH) / 2;
    move(static_cast<int>(target - offset()), 0);
}

bool list::enable_click_list() const { return owner_ && owner_->enable_click_list(); }

std::shared_ptr<item> list::card_of(std::uint32_t in_level) const {
    for (const auto& row : item_vec_) {
        auto card = std::static_pointer_cast<item>(row);
        if (card->level() == in_level) return card;
    }
    return nullptr;
}

double list::offset() const { return mask_ ? mask_->x() : 0; }

}  // namespace ui::popups::survival_level
