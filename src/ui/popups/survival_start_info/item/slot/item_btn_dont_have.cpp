/*
 * Adds a gold coin to the shared slot view and passes a card tap on to the owning slot's buy_item.
 * The coin is placed in init_view, shown or hidden at each fill by how the item's goods are paid
 * for, and released in clear before the base class clears its own parts.
 */
#include "ui/popups/survival_start_info/item/slot/item_btn_dont_have.h"

#include "common_lib/image/image_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "ui/popups/survival_start_info/item/slot/btn_slot_gpu.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_start_info::item::slot {

namespace {
using ui::util::gpu::util;
}  // namespace

void item_btn_dont_have::init_view() {
    img_gold_ = util::init_img(self<rt::container>(),
                               common_lib::image::image_manager::getInstance().get_atlas(
                                   common_lib::image::image_manager::TEXTURE_ATLAS_COMMON),
                               "gold", -1, CARD_Y);
    if (!img_gold_) return;
    img_gold_->set_width(40);
    img_gold_->set_height(37);
}

void item_btn_dont_have::apply_info(logic::item::item_info_data& in_info) {
    // Without the coin picture there is nothing to switch, so the price is not looked up.
    if (!img_gold_) return;
    const auto goods = logic::shop::shop_enum::convert_shop_item_index(in_info.index(), 0);
    // A goods the catalogue lacks leaves the coin as it was.
    if (const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(goods))
        img_gold_->set_visible(logic::shop::shop_enum::PAY_TYPE_GOLD == cost->pay_type());
}

void item_btn_dont_have::on_click_card() {
    click_sound();
    // The owner is held weakly: once the slot is gone, a tap still sounds but buys nothing.
    if (auto slot = owner()) slot->buy_item();
}

bool item_btn_dont_have::clear() {
    img_gold_ = util::clear_img(img_gold_, false);
    return item_btn_abstract_gpu::clear();
}

}  // namespace ui::popups::survival_start_info::item::slot
