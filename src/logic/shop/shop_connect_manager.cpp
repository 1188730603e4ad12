#include "logic/shop/shop_connect_manager.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/owner/owners.h"
#include "conf.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/card/card_connect_manager.h"
#include "logic/card/card_enum.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/item/item_connect_manager.h"
#include "logic/item/item_manager.h"
#include "logic/lang/lang_format.h"
#include "logic/log/log.h"
#include "logic/log/log_enum.h"
#include "logic/network/PacketIDManager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/shop_item_data_manager.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/text_lookup.h"
#include "logic/util/util.h"

namespace logic::shop {

namespace {

using log::log_enum;
using network::PacketIDManager;
using user::player_request;

struct goods_list_sent_tag {};

// Set once the goods list was asked for in this process; never cleared.
bool& goods_list_sent() {
    return common_lib::owner::value_in<bool, goods_list_sent_tag>(common_lib::owner::application());
}

void ask_record(const char* in_usage) { user::user_connect_manager::getInstance().send_my_info_req(in_usage); }
void ask_hearts() { heart::heart_connector_manager::getInstance().send_update_heart_req(); }
void ask_items() { item::item_connect_manager::getInstance().send_get_item_req(); }

void track(const char* in_code, const std::string& in_name, std::int32_t in_level) {
    log::log::getInstance().custom_event("buy", in_code, in_name, "", 1, in_level);
}

// The message with one Confirm button and no action; "{0}" is the count
// with its digits grouped in threes.
void tell(const char* in_text_id, std::int64_t in_count) {
    const std::string count = game::UserCurrency::thousandsSeperate(static_cast<double>(in_count));
    Session::getInstance().show_error_popup(lang::lang_format::fill(util::text_lookup::get(in_text_id), {count}));
}

// The balance of the pay type covers the price; pay type 2 takes nothing
// here.
bool can_pay(std::uint32_t in_pay_type, std::uint32_t in_cost) {
    const user::user_data& user = user::user_data::getInstance();
    if (shop_enum::PAY_TYPE_RUBY == in_pay_type) return in_cost <= user.ruby();
    if (shop_enum::PAY_TYPE_GOLD == in_pay_type) return in_cost <= user.gold();
    return true;
}

void pay(std::uint32_t in_pay_type, std::uint32_t in_cost) {
    user::user_data& user = user::user_data::getInstance();
    if (shop_enum::PAY_TYPE_RUBY == in_pay_type) user.set_ruby(user.ruby() - in_cost);
    if (shop_enum::PAY_TYPE_GOLD == in_pay_type) user.set_gold(user.gold() - in_cost);
}

const char* card_usage(goods_id in_type) {
    if (shop_enum::TYPE_PICK_CARD_RARE == in_type) return log_enum::MONEY_USAGE_PICK_CARD_RARE;
    if (shop_enum::TYPE_PICK_CARD_NORMAL_CONTINUITY == in_type) return log_enum::MONEY_USAGE_PICK_CARD_NORMAL_CONTINUITY;
    if (shop_enum::TYPE_PICK_CARD_RARE_CONTINUITY == in_type) return log_enum::MONEY_USAGE_PICK_CARD_RARE_CONTINUITY;
    return log_enum::MONEY_USAGE_PICK_CARD_NORMAL;
}

std::int32_t pick_type_of(goods_id in_type) {
    return shop_enum::TYPE_PICK_CARD_RARE == in_type || shop_enum::TYPE_PICK_CARD_RARE_CONTINUITY == in_type
               ? card::card_enum::PICK_TYPE_RARE
               : card::card_enum::PICK_TYPE_NORMAL;
}

// A goods list record: goods id, value, cost, pay type, label type.
constexpr std::size_t GOODS_FIELDS = 5;

struct goods_record {
    goods_id type;
    double value;
    double cost;
    std::uint32_t pay_type;
    std::uint32_t label_type;
};

}  // namespace

shop_connect_manager& shop_connect_manager::getInstance() {
    return common_lib::owner::account().get<shop_connect_manager>(
        [] { return std::make_unique<shop_connect_manager>(guard{}); });
}

bool shop_connect_manager::buy_goods(goods_id in_type, std::uint32_t in_count, std::uint32_t in_pay_type,
                                     std::uint32_t in_cost) {
    if (is_buying_) return false;
    buying_ = in_type;
    if (!Session::getInstance().did_login()) {
        if (!can_pay(in_pay_type, in_cost)) {
            const shop_manager& shop = shop_manager::getInstance();
            if (shop_enum::PAY_TYPE_RUBY == in_pay_type) shop.show_ruby_shortage_popup();
            else shop.show_gold_shortage_popup();
            return false;
        }
        is_buying_ = true;
        pay(in_pay_type, in_cost);
        buy_ahead_of_time(in_type, in_count);
        on_buy_goods_ans({"", "ok", std::to_string(to_number(in_type)), std::to_string(in_count)});
        return true;
    }
    is_buying_ = true;
    circle_ = loading::loading_manager::getInstance().show_circle();
    buy_ahead_of_time(in_type, in_count);
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("type", std::to_string(to_number(in_type)));
    fields.add("db_idx", player_request::db_idx());
    // A box pick keeps the same text on every resend: the server draws and
    // charges it once.
    if (shop_enum::CATEGORY_RANDOM_BOX == shop_item_data_manager::getInstance().get_category(in_type))
        fields.add("unique_str", util::util::make_unique_str());
    const bool sent = player_request::send(PacketIDManager::PACKET_BUY_GOODS_REQ, std::move(fields),
                                           [](const std::vector<std::string>& in_answer) {
                                               getInstance().on_buy_goods_ans(in_answer);
                                           });
    if (!sent) {
        loading::loading_manager::getInstance().hide_circle(circle_);
        is_buying_ = false;
        buying_.reset();
    }
    return sent;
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

// The count is the amount bought, or the index of the card or box drawn; a
// fraction is cut. A result other than "ok", or a goods or count missing or
// out of range, is a refused purchase.
void shop_connect_manager::on_buy_goods_ans(const std::vector<std::string>& in_answer) {
    loading::loading_manager::getInstance().hide_circle(circle_);
    is_buying_ = false;
    const std::optional<goods_id> asked = std::exchange(buying_, std::nullopt);
    const util::answer_reader answer(in_answer);
    const auto goods = answer.to_int_in(2, 0, UINT32_MAX);
    const auto count = answer.to_real_in(3, 0, static_cast<double>(util::server_bounds::MAX_COUNT));
    // The card screens wait for the draw's outcome; an answer for other
    // goods than the draw asked is no draw.
    const bool card_asked =
        asked && shop_enum::CATEGORY_CARD == shop_item_data_manager::getInstance().get_category(*asked);
    // So does the random box popup for its box.
    const bool box_asked =
        asked && (shop_enum::TYPE_RANDOM_BOX_PICK == *asked || shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN == *asked);
    const bool other_goods =
        goods && (card_asked || box_asked) && goods_id{static_cast<std::uint32_t>(*goods)} != *asked;
    if (answer.text(1) != "ok" || !goods || !count || other_goods) {
        if (card_asked) card::card_connect_manager::getInstance().on_pick_answered(std::nullopt, pick_type_of(*asked));
        if (box_asked) random_box::random_box_manager::getInstance().on_pick_refused(shop_enum::TYPE_RANDOM_BOX_PICK == *asked);
        finish_failed_purchase();
        return;
    }
    finish_purchase(goods_id{static_cast<std::uint32_t>(*goods)}, static_cast<std::int64_t>(std::trunc(*count)), asked);
}

// The local apply is not undone here: the server's record, hearts and
// items overwrite it.
void shop_connect_manager::finish_failed_purchase() {
    ask_record(log_enum::MONEY_USAGE_NONE);
    ask_hearts();
    ask_items();
    Session::getInstance().show_error_popup();
}

void shop_connect_manager::finish_purchase(goods_id in_type, std::int64_t in_count, std::optional<goods_id> in_asked) {
    const shop_item_data_manager& catalogue = shop_item_data_manager::getInstance();
    const std::string name = catalogue.get_name(in_type);
    const std::int32_t level = stage_data::stage_data_manager::getInstance().current_stage_lv();
    switch (catalogue.get_category(in_type)) {
        case shop_enum::CATEGORY_HEART_MAX:
            ask_record(log_enum::MONEY_USAGE_BUY_HEART);
            ask_hearts();
            track("heart", "", level);
            tell("TXT_HEART_REFILL", in_count);
            return;
        case shop_enum::CATEGORY_HEART_SLOT:
            ask_record(log_enum::MONEY_USAGE_BUY_HEART_SLOT);
            ask_hearts();
            track("heart_slot", "", level);
            tell("TXT_ADD_HEART_SLOT", in_count);
            return;
        case shop_enum::CATEGORY_GOLD:
            ask_record(log_enum::MONEY_USAGE_BUY_GOLD);
            track("gold", name, level);
            tell("TXT_BOUGHT_GOLD", in_count);
            return;
        case shop_enum::CATEGORY_NORMAL_ITEM:
            ask_record(log_enum::MONEY_USAGE_BUY_ITEM);
            raise(buy_item_event{shop_enum::convert_shop_type_to_item_index(in_type)});
            ask_items();
            track("item", name, level);
            tell("TXT_BOUGHT_ITEM", in_count);
            return;
        case shop_enum::CATEGORY_DRESS: {
            // Only the set being bought is granted: an answer that came twice
            // grants none. The server's record then wears it online.
            const std::uint32_t set = shop_enum::convert_shop_type_to_dress_index(in_type);
            if (0 == set) return;
            if (in_asked == in_type) dress_room::full_set::full_set_manager::getInstance().buy_success(set);
            ask_record(log_enum::MONEY_USAGE_BUY_DRESS);
            track("dress", name, level);
            return;
        }
        case shop_enum::CATEGORY_CARD:
            // Only the draw being bought takes a card: an answer that came
            // twice adds none.
            if (in_asked != in_type) return;
            card::card_connect_manager::getInstance().on_pick_answered(in_count, pick_type_of(in_type));
            ask_record(card_usage(in_type));
            track("card", name, level);
            return;
        case shop_enum::CATEGORY_RANDOM_BOX:
            // Only the pick being bought sets the box: an answer that came
            // twice sets none.
            if (in_asked == in_type)
                random_box::random_box_manager::getInstance().on_pick_bought(static_cast<std::int32_t>(in_count),
                                                                             shop_enum::TYPE_RANDOM_BOX_PICK == in_type);
            ask_record(shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN == in_type ? log_enum::MONEY_USAGE_RANDOM_BOX_PICK_AGAIN
                                                                        : log_enum::MONEY_USAGE_RANDOM_BOX_PICK);
            track("random_box", name, level);
            return;
        case shop_enum::CATEGORY_HEART:
            ask_record(log_enum::MONEY_USAGE_BUY_HEART);
            ask_hearts();
            tell("TXT_BOUGHT_HEART", in_count);
            return;
        default:
            return;
    }
}

bool shop_connect_manager::get_overall_info() {
    if (!conf::use_server() || goods_list_sent()) return false;
    goods_list_sent() = true;
    rt::http_form fields;
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_GOODS_GET_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_goods_get_ans(in_answer); });
    return true;
}

// Read whole before the catalogue changes: a value that is no number or
// out of range refuses the list; ids without a row are skipped.
void shop_connect_manager::on_goods_get_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    if (answer.is_unreadable()) return;
    std::vector<goods_record> records;
    const std::size_t count = std::min(answer.group_count(1, GOODS_FIELDS), util::server_bounds::MAX_LIST_ROWS);
    for (std::size_t group = 0; group < count; ++group) {
        const std::size_t first = 1 + group * GOODS_FIELDS;
        const auto type = answer.to_int_in(first, 0, UINT32_MAX);
        const auto value = answer.to_real_in(first + 1, 0, util::server_bounds::MAX_MONEY);
        const auto cost = answer.to_real_in(first + 2, 0, util::server_bounds::MAX_MONEY);
        const auto pay_type = answer.to_int_in(first + 3, 0, UINT32_MAX);
        const auto label_type = answer.to_int_in(first + 4, 0, UINT32_MAX);
        if (!type || !value || !cost || !pay_type || !label_type) {
            util::answer_reader::trace_refused(PacketIDManager::PACKET_GOODS_GET_REQ);
            return;
        }
        records.push_back({goods_id{static_cast<std::uint32_t>(*type)}, *value, *cost,
                           static_cast<std::uint32_t>(*pay_type), static_cast<std::uint32_t>(*label_type)});
    }
    shop_item_data_manager& catalogue = shop_item_data_manager::getInstance();
    for (const goods_record& record : records) {
        shop_item_data* row = catalogue.get_data(record.type);
        if (!row) continue;
        row->set_value(record.value);
        row->set_cost(record.cost);
        row->set_pay_type(record.pay_type);
        row->set_label_type(record.label_type);
    }
    raise(refresh_event{});
}

}  // namespace logic::shop
