/*
 * Lays out a fixed row of cards and passes one item to them, each card getting the goods that
 * belongs to its place.
 */
#include "ui/mini_shop/mini_shop_list.h"

#include "logic/shop/shop_enum.h"
#include "ui/util/gpu/util.h"

namespace ui::mini_shop {

std::shared_ptr<mini_shop_list> mini_shop_list::make(const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                                     const mini_shop_item::before_buy_fn& in_before_buy) {
    auto list = std::make_shared<mini_shop_list>();
    for (std::size_t k = 0; k < MAX_ITEM_COUNT; ++k) {
        auto card = mini_shop_item::make(in_atlas, in_before_buy);
        // Each step is 168 + 14 = 182, so the cards stand at 0, 182 and 364.
        card->set_position(static_cast<double>(k) * (mini_shop_item::WIDTH + GAP), 0);
        list->add_child(card);
        list->cards_[k] = card;
    }
    return list;
}

bool mini_shop_list::set_info(std::uint32_t in_item) {
    // A card's own result is not passed on: one without a catalogue row doesn't stop the others.
    for (std::uint32_t k = 0; k < MAX_ITEM_COUNT; ++k)
        cards_[k]->set_info(in_item, logic::shop::shop_enum::convert_shop_item_index(in_item, k));
    return true;
}

void mini_shop_list::clear() {
    for (auto& card : cards_) {
        if (card) card->clear();
        card = ui::util::gpu::util::clear_sprite(card);
    }
}

}  // namespace ui::mini_shop
