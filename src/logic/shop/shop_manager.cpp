#include "logic/shop/shop_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/util/text_lookup.h"

namespace logic::shop {

namespace {

std::uint32_t whole_units(double in_value) {
    if (!std::isfinite(in_value)) return 0;
    return static_cast<std::uint32_t>(
        std::trunc(std::clamp(in_value, 0.0, static_cast<double>(std::numeric_limits<std::uint32_t>::max()))));
}

// The message popup with its one Confirm button: the same popup the
// session shows its errors in, so closing it in any way leads on.
bool show_shortage(const char* in_text_id, std::uint32_t in_tab) {
    return Session::getInstance().show_error_popup(util::text_lookup::get(in_text_id),
                                                   [in_tab] { shop_manager::getInstance().show_shop(in_tab); });
}

}  // namespace

shop_manager& shop_manager::getInstance() {
    return common_lib::owner::account().get<shop_manager>(
        [] { return std::unique_ptr<shop_manager>(new shop_manager(guard{})); });
}

// Until promotions come from the server, no bonus and no sale is in force:
// the price is the catalogue's.
std::optional<cost_data> shop_manager::calc_product_cost_info(goods_id in_type) const {
    const shop_item_data* row = shop_item_data_manager::getInstance().get_data(in_type);
    if (!row) return std::nullopt;
    const std::uint32_t add_type =
        shop_enum::CATEGORY_NORMAL_ITEM == row->category() ? shop_enum::SALE_UNIT_COUNT : shop_enum::SALE_UNIT_PERCENT;
    return cost_data(row->pay_type(), whole_units(row->value()), 0, add_type, 0, row->cost(), 0, 0);
}

bool shop_manager::show_ruby_shortage_popup() const { return show_shortage("TXT_NOT_ENOUGH_RUBY", shop_enum::TAB_RUBY); }

bool shop_manager::show_gold_shortage_popup() const {
    return show_shortage("TXT_NOT_ENOUGH_MONEY", shop_enum::TAB_GOLD);
}

bool shop_manager::show_shop(std::uint32_t in_tab) const {
    return game::game_manager::getInstance().show_popup(POPUP_SHOP, rt::payload(in_tab));
}

}  // namespace logic::shop
