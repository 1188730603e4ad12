/*
 * Binds one icon, shop tab, log action and value getter, all supplied by a derived class, to a
 * stat bar item.
 */
#include "stages/world/stat/item/currency_item.h"

#include <cmath>

#include "logic/game/UserCurrency.h"
#include "logic/log/log_connect_manager.h"

namespace stages::world::stat::item {

currency_item::currency_item(std::string in_icon, std::uint32_t in_tab, std::string in_action,
                             std::function<double()> in_value)
    : icon_(std::move(in_icon)), tab_(in_tab), action_(std::move(in_action)), value_(std::move(in_value)) {}

void currency_item::init_img() { init_icon(icon_); }

bool currency_item::refresh() {
    if (!txt_desc_) return false;
    // The getter is read only here, so a changed balance shows after the next refresh; -1500
    // appears as 1500, grouped.
    txt_desc_->set_text(logic::game::UserCurrency::thousandsSeperate(std::fabs(value_())));
    return true;
}

void currency_item::onClick() {
    click_btn(tab_);
    logic::log::log_connect_manager::getInstance().send_action(action_, "");
}

}  // namespace stages::world::stat::item
