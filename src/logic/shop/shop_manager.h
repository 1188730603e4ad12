#pragma once
// Prices as the player sees them, and the ways into the shop: the two
// shortage messages, whose only button leads into the shop on the tab of
// the missing currency, and the shop itself on a tab.
#include <cstdint>
#include <optional>

#include "logic/shop/cost_data.h"
#include "logic/shop/shop_enum.h"

namespace logic::shop {

class shop_manager {
    struct guard {};

public:
    // The shop popup, by kind number.
    static constexpr unsigned POPUP_SHOP = 8;

    explicit shop_manager(guard) {}
    shop_manager(const shop_manager&) = delete;
    shop_manager& operator=(const shop_manager&) = delete;

    static shop_manager& getInstance();

    // None when the goods has no catalogue row.
    std::optional<cost_data> calc_product_cost_info(goods_id in_type) const;
    // The message that rubies (or gold) are short; its Confirm opens the
    // shop on the rubies' (the gold's) tab. True.
    bool show_ruby_shortage_popup() const;
    bool show_gold_shortage_popup() const;
    // Opens the shop on a tab (shop_enum::TAB_*); false when it cannot be
    // opened.
    bool show_shop(std::uint32_t in_tab) const;

    // Real-money goods, paid through the phone's store (shop_manager_cash.cpp).
    // On a phone the purchase goes to the device bridge as the bus event
    // game_enum::EVENT_BUY_CASH_ITEM with {product_type: goods id}.
    // False when the purchase did not start (the caller shows the error
    // popup); true once it is under way or, offline in a debug build, granted.
    bool buy_cash_item(goods_id in_type);
    // The grant without a server, by the goods' category: rubies into the
    // record, a package's contents entry by entry. False for goods that
    // have nothing to grant this way.
    bool buy_cash_item_local(goods_id in_type);
    // One entry of a package's contents granted on the device; false for a
    // content type with no local rule.
    bool grant_package_content(std::uint32_t in_content_type, std::uint32_t in_count);

    // Whether this program takes real money at all. Only a build with the
    // debug tools reaches a store (the phone's bridge or the desktop
    // stand-in); a shipped build refuses every real-money purchase, so it
    // makes no offer priced in real money and the ruby cards say why. The
    // setting "sells_for_real_money" overrides the build's answer, so the
    // tests of the offers run in every build (a shipped program told true
    // makes the offers and still refuses their purchase).
    bool sells_for_real_money() const;
    // Goods priced in real money while this program cannot sell for it.
    bool is_unsellable(goods_id in_type) const;
};

}  // namespace logic::shop
