#include "ui/shop/ruby_list.h"

#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"

namespace ui::shop {

// A build that cannot sell for real money says so instead of a bare error.
bool ruby_list::on_click_item(shop_item& in_item) {
    auto& shops = logic::shop::shop_manager::getInstance();
    if (!shops.sells_for_real_money()) {
        logic::Session::getInstance().show_error_popup(
            logic::lang::text_of(logic::lang::lang_enum::TXT_CASH_PURCHASE_UNAVAILABLE));
        return false;
    }
    if (shops.buy_cash_item(in_item.goods_index())) return true;
    logic::Session::getInstance().show_error_popup();
    return false;
}

}  // namespace ui::shop
