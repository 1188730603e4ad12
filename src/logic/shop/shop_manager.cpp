#include "logic/shop/shop_manager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/event/event_data.h"
#include "logic/event/event_manager.h"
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

// The promotion of a kind in force for a row: its family's while that one
// runs, else the goods' own while that one runs; null for none.
const event::event_data* promotion_in_force(const shop_item_data& in_row, std::uint32_t in_kind) {
    const event::event_manager& events = event::event_manager::getInstance();
    for (const goods_id id : {in_row.all_type(), in_row.type()}) {
        const event::event_data* found = events.get_data(to_number(id), in_kind);
        if (found && !found->is_expired()) return found;
    }
    return nullptr;
}

// Halves go up.
double rounded(double in_value) { return std::floor(in_value + 0.5); }

}  // namespace

shop_manager& shop_manager::getInstance() {
    return common_lib::owner::account().get<shop_manager>(
        [] { return std::unique_ptr<shop_manager>(new shop_manager(guard{})); });
}

// A bonus adds a percent of the amount (a count of items for item packs); a
// sale takes a percent off the list price, at most all of it, so a 100 %
// sale is in force and charges nothing.
std::optional<cost_data> shop_manager::calc_product_cost_info(goods_id in_type) const {
    const shop_item_data* row = shop_item_data_manager::getInstance().get_data(in_type);
    if (!row) return std::nullopt;
    const std::uint32_t add_type =
        shop_enum::CATEGORY_NORMAL_ITEM == row->category() ? shop_enum::SALE_UNIT_COUNT : shop_enum::SALE_UNIT_PERCENT;
    const std::uint32_t value = whole_units(row->value());
    std::uint32_t add_value = 0;
    std::uint32_t add_offset = 0;
    if (const event::event_data* bonus = promotion_in_force(*row, shop_enum::PROMOTION_TYPE_ADD)) {
        add_offset = bonus->sale_value();
        const double added = shop_enum::SALE_UNIT_COUNT == add_type
                                 ? static_cast<double>(value) + add_offset
                                 : rounded(value + value * (add_offset * 0.01));
        add_value = whole_units(added);
    }
    double sale_cost = 0;
    std::uint32_t sale_offset = 0;
    if (const event::event_data* sale = promotion_in_force(*row, shop_enum::PROMOTION_TYPE_SALE)) {
        sale_offset = std::min<std::uint32_t>(sale->sale_value(), 100);
        sale_cost = whole_units(rounded(row->cost() - row->cost() * (sale_offset * 0.01)));
    }
    return cost_data(row->pay_type(), value, add_value, add_type, add_offset, row->cost(), sale_cost, sale_offset);
}

bool shop_manager::show_ruby_shortage_popup() const { return show_shortage("TXT_NOT_ENOUGH_RUBY", shop_enum::TAB_RUBY); }

bool shop_manager::show_gold_shortage_popup() const {
    return show_shortage("TXT_NOT_ENOUGH_MONEY", shop_enum::TAB_GOLD);
}

bool shop_manager::show_shop(std::uint32_t in_tab) const {
    return game::game_manager::getInstance().show_popup(POPUP_SHOP, rt::payload(in_tab));
}

}  // namespace logic::shop
