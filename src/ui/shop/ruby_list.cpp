#include "ui/shop/ruby_list.h"

#include "logic/Session.h"
#include "logic/shop/shop_manager.h"

namespace ui::shop {

bool ruby_list::on_click_item(shop_item& in_item) {
    if (logic::shop::shop_manager::getInstance().buy_cash_item(in_item.goods_index())) return true;
    logic::Session::getInstance().show_error_popup();
    return false;
}

}  // namespace ui::shop
