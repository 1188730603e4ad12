/*
 * Builds the card of one start item and ends its turn: onComplete hides the item and asks the
 * owning group for the next one.
 */
#include "stages/game/game_ui/item_appear/item_appear_abstract.h"

#include "logic/reward/reward_enum.h"
#include "stages/game/game_ui/item_appear/item_appear_group.h"
#include "ui/popups/new_item/item_card.h"

namespace stages::game::game_ui::item_appear {

item_appear_abstract::item_appear_abstract(item_appear_group& in_owner, std::uint32_t in_item_index)
    : owner_(&in_owner), item_index_(in_item_index), card_(std::make_shared<ui::popups::new_item::item_card>()) {
    add_child(card_);
    card_->set_item(logic::reward::reward_enum::convert_from_item_index(in_item_index));
}

item_appear_abstract::~item_appear_abstract() = default;

bool item_appear_abstract::clear() {
    // With owner_ null, an onComplete that still arrives after clear() hides the item but no
    // longer advances the group.
    owner_ = nullptr;
    if (card_) {
        card_->clear();
        card_->remove_from_parent();
        card_.reset();
    }
    return true;
}

void item_appear_abstract::onComplete() {
    set_visible(false);
    if (owner_) owner_->appear_ani();
}

}  // namespace stages::game::game_ui::item_appear
