/*
 * Sets up a currency_item with gold's icon, shop tab and action name, and a callback that reads
 * the player's gold afresh at each call.
 */
#include "stages/world/stat/item/gold.h"

#include "logic/shop/shop_enum.h"
#include "logic/user/user_data.h"

namespace stages::world::stat::item {

gold::gold()
    : currency_item("stat/gold", logic::shop::shop_enum::TAB_GOLD, ACTION,
                    [] { return logic::user::user_data::getInstance().gold(); }) {}

}  // namespace stages::world::stat::item
