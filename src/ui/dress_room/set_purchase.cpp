/*
 * Gives the popups and buttons static steps for buying a set: look up the price, ask, then buy.
 * The steps keep no state and do not call each other, so the caller chains them, typically with
 * the purchase inside the callback handed to ask().
 */
#include "ui/dress_room/set_purchase.h"

#include <memory>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/shop_manager.h"
#include "ui/popups/common/question.h"

namespace ui::dress_room {

namespace {
using logic::dress_room::full_set::full_set_manager;
}  // namespace

std::optional<logic::shop::cost_data> set_purchase::cost_of(std::uint32_t in_full_set_index, bool in_is_ruby) {
    return full_set_manager::getInstance().get_cost_data(in_full_set_index, in_is_ruby);
}

bool set_purchase::ask(std::uint32_t in_full_set_index, bool in_is_ruby, double in_price, std::function<void()> in_ok) {
    const auto* row = logic::dress_room::full_set::data::local_data::getInstance().get_data_using_index(in_full_set_index);
    // The row supplies the name for the question, so without one in_ok is dropped uncalled.
    if (!row) return false;
    using logic::lang::lang_enum;
    std::string text = logic::lang::text_of(in_is_ruby ? lang_enum::TXT_DRESS_BUY_RUBY_CONFIRM
                                                       : lang_enum::TXT_DRESS_BUY_GOLD_CONFIRM);
    // The cast removes the fraction, and with it the decimals to_string would print for a double:
    // 1200.0 becomes "1200", not "1200.000000".
    text = logic::lang::lang_format::fill(text, {std::to_string(static_cast<std::uint64_t>(in_price)), row->name()});
    return ui::popups::common::show_question(text, std::move(in_ok));
}

std::uint32_t set_purchase::buy(std::uint32_t in_full_set_index, bool in_is_ruby) {
    const std::uint32_t code = full_set_manager::getInstance().buy(in_full_set_index, in_is_ruby);
    const auto& shops = logic::shop::shop_manager::getInstance();
    // Only the two shortage codes open a message here; the caller must handle any other code it
    // gets back.
    if (full_set_manager::BUY_NOT_ENOUGH_GOLD == code) shops.show_gold_shortage_popup();
    else if (full_set_manager::BUY_NOT_ENOUGH_RUBY == code) shops.show_ruby_shortage_popup();
    return code;
}

}  // namespace ui::dress_room
