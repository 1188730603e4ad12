/*
 * Looks up the cost once, tests the balance of its currency, and either opens a shortage popup or
 * starts the purchase with that same cost.
 */
#include "ui/shop/goods_purchase.h"

#include "logic/shop/shop_connect_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/user/user_data.h"

namespace ui::shop {

namespace {
using logic::shop::shop_enum;
using logic::shop::shop_manager;

}  // namespace

bool buy_at_price_in_force(logic::shop::goods_id in_goods, const std::function<void()>& in_before_buy) {
    auto& shop = shop_manager::getInstance();
    const auto cost = shop.calc_product_cost_info(in_goods);
    if (!cost) return false;
    const auto& user = logic::user::user_data::getInstance();
    const bool is_ruby = shop_enum::PAY_TYPE_RUBY == cost->pay_type();
    // Below this line anything that is not ruby is gold, so other pay types must leave here.
    if (!is_ruby && shop_enum::PAY_TYPE_GOLD != cost->pay_type()) return false;
    const double owned = is_ruby ? user.ruby() : user.gold();
    // A balance equal to the price is enough: 100 rubies buy goods priced 100, while 99 open the
    // popup.
    if (owned < cost->price()) {
        if (is_ruby) shop.show_ruby_shortage_popup();
        else shop.show_gold_shortage_popup();
        return false;
    }
    if (in_before_buy) in_before_buy();
    return logic::shop::shop_connect_manager::getInstance().buy_goods(in_goods, cost->amount(), cost->pay_type(),
                                                                      cost->whole_price());
}

}  // namespace ui::shop
