/*
 * Turns shop prices into whole numbers and derives the shown pair, the charge and the text from
 * them, with a sale price of 0 meaning no sale.
 */
#include "stages/game/result/revival/btn/btn_price.h"

#include <cmath>

#include "logic/shop/shop_manager.h"

namespace stages::game::result::revival::btn {

namespace {
// Rounds 7.5 to 8; negative, infinite and NaN prices become 0.
std::uint32_t whole(double in_value) {
    return std::isfinite(in_value) && 0 < in_value ? static_cast<std::uint32_t>(std::lround(in_value)) : 0;
}
}  // namespace

bool btn_price::load(logic::shop::goods_id in_goods) {
    const auto cost = logic::shop::shop_manager::getInstance().calc_product_cost_info(in_goods);
    if (!cost) return false;
    set_own(whole(cost->cost()), whole(cost->sale_cost()));
    return true;
}

// Starts from the own prices, so extras don't pile up.
void btn_price::add(std::uint32_t in_extra) {
    shown_normal_ = normal_cost_ + in_extra;
    shown_sale_ = 0 == sale_cost_ ? 0 : sale_cost_ + in_extra;
    if (0 == sale_cost_) {
        total_cost_ = shown_normal_;
        text_ = "x" + std::to_string(shown_normal_);
    } else {
        total_cost_ = shown_sale_;
        text_ = "x" + std::to_string(shown_normal_) + "->" + std::to_string(shown_sale_);
    }
}

}  // namespace stages::game::result::revival::btn
