/*
 * Wraps one card_group as the row's view: refresh() reads the cards worn in slots 0 and 1 and
 * hands both to the group, which the row clears on destruction.
 */
#include "ui/dress_room/equip_card/ready_card_row.h"

#include <algorithm>

#include "logic/card/card_manager.h"

namespace ui::dress_room::equip_card {

ready_card_row::ready_card_row() : group_(std::make_shared<card_group>(true, 0, SLOT2_X)) { group_->init(); }

ready_card_row::~ready_card_row() {
    if (group_) group_->clear();
}

void ready_card_row::install() {
    ui::popups::start_info::ready_item::card_row_hook() = [](const std::shared_ptr<rt::texture_atlas>&) {
        return std::make_unique<ready_card_row>();
    };
}

void ready_card_row::refresh(bool in_check_lock) {
    const auto& cards = logic::card::card_manager::getInstance();
    group_->refresh(cards.get_equip_index(0), cards.get_equip_index(1), in_check_lock);
}

void ready_card_row::check_slot_empty() { group_->check_slot_empty(); }

std::uint32_t ready_card_row::score_add() const {
    // Negative bonuses become 0 before the cast; -5 cast directly would turn into 4294967291.
    return static_cast<std::uint32_t>(std::max(0, logic::card::card_manager::getInstance().calc_score_add()));
}

}  // namespace ui::dress_room::equip_card
