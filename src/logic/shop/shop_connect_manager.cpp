#include "logic/shop/shop_connect_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/heart/heart_manager.h"
#include "logic/item/item_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/user/user_data.h"

namespace logic::shop {

shop_connect_manager& shop_connect_manager::getInstance() {
    return common_lib::owner::account().get<shop_connect_manager>(
        [] { return std::unique_ptr<shop_connect_manager>(new shop_connect_manager(guard{})); });
}

bool shop_connect_manager::buy_ahead_of_time(goods_id in_type, std::uint32_t in_count) {
    if (!shop_item_data_manager::getInstance().get_data(in_type)) return false;
    heart::heart_manager& hearts = heart::heart_manager::getInstance();
    switch (shop_item_data_manager::getInstance().get_category(in_type)) {
        case shop_enum::CATEGORY_HEART_MAX:
            hearts.set_heart_full_local();
            return true;
        case shop_enum::CATEGORY_HEART_SLOT:
            hearts.add_slot_local();
            return true;
        case shop_enum::CATEGORY_GOLD: {
            user::user_data& user = user::user_data::getInstance();
            user.set_gold(user.gold() + in_count);
            return true;
        }
        case shop_enum::CATEGORY_NORMAL_ITEM:
        case shop_enum::CATEGORY_REVIVAL_ITEM:
            return logic::item::item_manager::getInstance().buy_ahead_of_time(
                shop_enum::convert_shop_type_to_item_index(in_type), in_count);
        case shop_enum::CATEGORY_HEART:
            hearts.add_heart_local(in_count, true);
            return true;
        default:
            return false;
    }
}

}  // namespace logic::shop
