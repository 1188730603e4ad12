#pragma once
// A purchase of goods paid with rubies or gold, at the price in force now
// (the sale price during a sale): the price shown is the one tested and
// the one charged. Too little of the currency opens its shortage message,
// whose button leads into the shop; any other pay type buys nothing.
#include <functional>

#include "logic/shop/shop_enum.h"

namespace ui::shop {

// in_before_buy runs once the price is affordable, just before the
// purchase starts. False when nothing is bought.
bool buy_at_price_in_force(logic::shop::goods_id in_goods, const std::function<void()>& in_before_buy = {});

}  // namespace ui::shop
