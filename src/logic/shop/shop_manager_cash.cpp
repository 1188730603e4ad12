// The real-money purchases of the shop: the entry the ruby tab and the
// package popups call, and the grant on the device when nobody is logged in.
#include <array>
#include <string>

#include "conf.h"
#include "logic/Session.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_manager.h"
#include "logic/shop/cash_goods/cash_goods_manager.h"
#include "logic/shop/package_goods/package_goods_manager.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/shop/shop_manager.h"
#include "runtime/core/loop.h"

namespace logic::shop {

namespace {

using cash_goods::cash_goods_manager;
using item::item_enum;
using reward::reward_enum;

// A package's content types, as its contents list numbers them.
constexpr std::uint32_t CONTENT_GOLD = 0;
constexpr std::uint32_t CONTENT_RUBY = 1;
constexpr std::uint32_t CONTENT_ITEM_THUNDER = 2;
constexpr std::uint32_t CONTENT_ITEM_BRIDGE = 3;
constexpr std::uint32_t CONTENT_ITEM_FIREWORK = 4;
constexpr std::uint32_t CONTENT_ITEM_MAGIC_DICE = 5;
constexpr std::uint32_t CONTENT_ITEM_TIME_STOP = 6;
constexpr std::uint32_t CONTENT_ITEM_TILE_MINUS = 7;
constexpr std::uint32_t CONTENT_ITEM_KIND3 = 8;
constexpr std::uint32_t CONTENT_ITEM_ALL = 9;
constexpr std::uint32_t CONTENT_DRESS_MAGICIAN = 10;
constexpr std::uint32_t CONTENT_DRESS_GREENBEAR = 12;
constexpr std::uint32_t CONTENT_PICK_CARD_NORMAL = 13;
constexpr std::uint32_t CONTENT_PICK_CARD_RARE = 14;
constexpr std::uint32_t CONTENT_PICK_CARD_ABOVE_A = 15;
constexpr std::uint32_t CONTENT_HEART = 16;

constexpr std::array<std::uint32_t, 3> KIND3_ITEMS{item_enum::ITEM_THUNDER, item_enum::ITEM_BRIDGE,
                                                   item_enum::ITEM_FIREWORK};
constexpr std::array<std::uint32_t, 6> ALL_ITEMS{item_enum::ITEM_THUNDER,    item_enum::ITEM_BRIDGE,
                                                 item_enum::ITEM_FIREWORK,   item_enum::ITEM_MAGIC_DICE,
                                                 item_enum::ITEM_TIME_STOP, item_enum::ITEM_TILE_MINUS};

// The thunder is also selected for the next run, as a bought booster is.
void add_item(std::uint32_t in_index, std::uint32_t in_count) {
    item::item_manager& items = item::item_manager::getInstance();
    if (item_enum::ITEM_THUNDER == in_index)
        items.buy_ahead_of_time(in_index, in_count);
    else
        items.take_item(in_index, in_count, true);
}

// Whether the build reaches a store, unless the settings say otherwise.
#ifdef KOLU_DEBUG_TOOLS
constexpr bool BUILD_SELLS_FOR_REAL_MONEY = true;
// The record of a debug purchase that nobody paid for.
constexpr const char* DEBUG_PRODUCT_ID = "qqq";
constexpr const char* DEBUG_ORDER_ID = "www";
constexpr int DESKTOP_ORDER_IDS = 10000;
#else
constexpr bool BUILD_SELLS_FOR_REAL_MONEY = false;
#endif

}  // namespace

bool shop_manager::sells_for_real_money() const {
    return conf::sells_for_real_money().value_or(BUILD_SELLS_FOR_REAL_MONEY);
}

bool shop_manager::is_unsellable(goods_id in_type) const {
    if (sells_for_real_money()) return false;
    const shop_item_data* row = shop_item_data_manager::getInstance().get_data(in_type);
    return row && shop_enum::PAY_TYPE_CASH == row->pay_type();
}

bool shop_manager::buy_cash_item(goods_id in_type) {
    if (!sells_for_real_money()) return false;
#ifdef KOLU_DEBUG_TOOLS
    shop_connect_manager& requests = shop_connect_manager::getInstance();
    // Free goods for testing the shop without a store or a server: only in
    // builds with debug tools, whatever the settings file says.
    if (conf::is_debug() && !Session::getInstance().did_login()) {
        requests.send_buy_record_save_req(DEBUG_PRODUCT_ID, DEBUG_ORDER_ID);
        package_info::package_info_manager::getInstance().add_purchase_count_using_goods_type(in_type);
        return buy_cash_item_local(in_type);
    }
    const cash_goods_manager::row_ptr row = cash_goods_manager::getInstance().get_data(to_number(in_type));
    if (!row) return false;
    if (!conf::is_mobile()) {
        // A desktop build has no store: the server credits an order id made up here.
        const std::string order_id = std::to_string(rt::loop::current().rng().next_int(DESKTOP_ORDER_IDS));
        requests.send_buy_record_save_req(row->product_id(), order_id);
        requests.buy_cash_goods_req(row->product_id(), order_id, cash_goods_manager::MARKET_DESKTOP);
        package_info::package_info_manager::getInstance().add_purchase_count_using_goods_type(in_type);
        return true;
    }
    game::game_bus::dispatch_event(game::game_enum::EVENT_BUY_CASH_ITEM,
                                   rt::payload(rt::payload_record{{"product_type", to_number(in_type)}}));
    return true;
#else
    // A shipped program reaches no store: told to sell, it still takes no money.
    return false;
#endif
}

bool shop_manager::buy_cash_item_local(goods_id in_type) {
    shop_item_data_manager& catalogue = shop_item_data_manager::getInstance();
    const shop_item_data* row = catalogue.get_data(in_type);
    if (!row) return false;
    switch (row->category()) {
        case shop_enum::CATEGORY_RUBY:
            // The catalogue amount, bonus included and no promotion added.
            return reward::reward_manager::getInstance().take_reward(reward_enum::TYPE_RUBY,
                                                                     static_cast<std::int64_t>(row->value()), true);
        case shop_enum::CATEGORY_CHAPTER_ENTER:
            return true;
        case shop_enum::CATEGORY_PACKAGE: {
            // The package's contents, entry by entry in list order.
            const package_goods::package_goods_data* contents =
                package_goods::package_goods_manager::getInstance().get_data(in_type);
            if (!contents) return false;
            for (const package_goods::package_goods_detail_data& entry : contents->data_vec())
                grant_package_content(entry.type(), entry.count());
            return true;
        }
        default:
            return false;
    }
}

bool shop_manager::grant_package_content(std::uint32_t in_content_type, std::uint32_t in_count) {
    reward::reward_manager& rewards = reward::reward_manager::getInstance();
    switch (in_content_type) {
        case CONTENT_GOLD: return rewards.take_reward(reward_enum::TYPE_GOLD, in_count, true);
        case CONTENT_RUBY: return rewards.take_reward(reward_enum::TYPE_RUBY, in_count, true);
        case CONTENT_ITEM_THUNDER: add_item(item_enum::ITEM_THUNDER, in_count); return true;
        case CONTENT_ITEM_BRIDGE: add_item(item_enum::ITEM_BRIDGE, in_count); return true;
        case CONTENT_ITEM_FIREWORK: add_item(item_enum::ITEM_FIREWORK, in_count); return true;
        case CONTENT_ITEM_MAGIC_DICE: add_item(item_enum::ITEM_MAGIC_DICE, in_count); return true;
        case CONTENT_ITEM_TIME_STOP: add_item(item_enum::ITEM_TIME_STOP, in_count); return true;
        case CONTENT_ITEM_TILE_MINUS: add_item(item_enum::ITEM_TILE_MINUS, in_count); return true;
        case CONTENT_ITEM_KIND3:
            for (const std::uint32_t item : KIND3_ITEMS) add_item(item, in_count);
            return true;
        case CONTENT_ITEM_ALL:
            for (const std::uint32_t item : ALL_ITEMS) add_item(item, in_count);
            return true;
        // Sets 1 to 3, the player's at once, with the bought popup.
        case CONTENT_DRESS_MAGICIAN:
        case CONTENT_DRESS_MAGICIAN + 1:
        case CONTENT_DRESS_GREENBEAR:
            return dress_room::full_set::full_set_manager::getInstance().buy_success(in_content_type -
                                                                                     CONTENT_DRESS_MAGICIAN + 1);
        // One message per draw, as the server would send them.
        case CONTENT_PICK_CARD_NORMAL: return rewards.take_reward(reward_enum::TYPE_PICK_CARD_NORMAL, in_count, false);
        case CONTENT_PICK_CARD_RARE: return rewards.take_reward(reward_enum::TYPE_PICK_CARD_RARE, in_count, false);
        case CONTENT_PICK_CARD_ABOVE_A:
            return rewards.take_reward(reward_enum::TYPE_PICK_CARD_ABOVE_A, in_count, false);
        // The heart package's hearts arrive as a heart message, as online.
        case CONTENT_HEART: return rewards.take_reward(reward_enum::TYPE_HEART, in_count, false);
        default: return false;
    }
}

}  // namespace logic::shop
