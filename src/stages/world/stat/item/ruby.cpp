/*
 * Sets up a currency_item with ruby's icon, shop tab and action name, and a callback that reads
 * the player's rubies afresh at each call.
 */
#include "stages/world/stat/item/ruby.h"

#include "logic/shop/shop_enum.h"
#include "logic/user/user_data.h"

namespace stages::world::stat::item {

ruby::ruby()
    : currency_item("stat/ruby", logic::shop::shop_enum::TAB_RUBY, ACTION,
                    [] { return logic::user::user_data::getInstance().ruby(); }) {}

}  // namespace stages::world::stat::item
