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
#include "logic/card/card_info_manager.h"
#include "logic/card/local_data.h"
#include "logic/dress_room/dress_room_connect_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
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
#include "logic/shop/purchase_in_flight.h"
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
#include "runtime/io/local_store.h"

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
        // The price and the goods reach the disk together.
        rt::local_store::group together;
        pay(in_pay_type, in_cost);
        buy_ahead_of_time(in_type, in_count);
        on_buy_goods_ans({"", "ok", std::to_string(to_number(in_type)), std::to_string(in_count)});
        return true;
    }
    is_buying_ = true;
    circle_ = loading::loading_manager::getInstance().show_circle();
    // Kept before it goes, with the key every resend carries and the price
    // shown: the server books one purchase per key, and one a kill cut off
    // is settled at the next login, before anything reads or replaces the
    // server's record.
    const purchase_in_flight::purchase kept{player_request::uid(), in_type, in_count, in_pay_type, in_cost,
                                            util::util::make_unique_str()};
    if (!purchase_in_flight::getInstance().keep(kept))
        util::answer_reader::trace_refused("purchase: the store could not keep it");
    online_ = kept;
    // Money moves only with the server's answer; the goods the player uses
    // at once (hearts, items) are theirs before it.
    if (shop_enum::CATEGORY_GOLD != shop_item_data_manager::getInstance().get_category(in_type))
        buy_ahead_of_time(in_type, in_count);
    const bool sent = send_purchase(kept, [](const std::vector<std::string>& in_answer) {
        getInstance().on_buy_goods_ans(in_answer);
    });
    if (!sent) {
        loading::loading_manager::getInstance().hide_circle(circle_);
        purchase_in_flight::getInstance().forget();
        is_buying_ = false;
        buying_.reset();
        online_.reset();
    }
    return sent;
}

bool shop_connect_manager::send_purchase(const purchase_in_flight::purchase& in_purchase,
                                         network::answer_callback in_on_answer) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("type", std::to_string(to_number(in_purchase.goods)));
    fields.add("db_idx", player_request::db_idx());
    fields.add("unique_str", in_purchase.unique_str);
    return player_request::send(PacketIDManager::PACKET_BUY_GOODS_REQ, std::move(fields), std::move(in_on_answer));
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
// fraction is cut. A result other than "ok", a goods or count missing or
// out of range, or other goods than asked, is a refused purchase.
std::optional<shop_connect_manager::answered> shop_connect_manager::read_answer(
    const std::vector<std::string>& in_answer, std::optional<goods_id> in_asked) {
    const util::answer_reader answer(in_answer);
    const auto goods = answer.to_int_in(2, 0, UINT32_MAX);
    const auto count = answer.to_real_in(3, 0, static_cast<double>(util::server_bounds::MAX_COUNT));
    if (answer.text(1) != "ok" || !goods || !count) return std::nullopt;
    const goods_id got{static_cast<std::uint32_t>(*goods)};
    if (in_asked && got != *in_asked) {
        util::answer_reader::trace_refused("purchase: answered for other goods than asked");
        return std::nullopt;
    }
    return answered{got, static_cast<std::int64_t>(std::trunc(*count))};
}

// The money an answered online purchase moves on the device: the price off
// its pay type's balance and the gold bought. The server's record, asked
// for next, then sets both as the server holds them.
void shop_connect_manager::pay_answered(const purchase_in_flight::purchase& in_purchase, const answered& in_answer) {
    pay(in_purchase.pay_type, in_purchase.cost);
    if (shop_enum::CATEGORY_GOLD == shop_item_data_manager::getInstance().get_category(in_answer.goods)) {
        user::user_data& user = user::user_data::getInstance();
        user.set_gold(user.gold() + static_cast<double>(in_answer.count));
    }
}

void shop_connect_manager::on_buy_goods_ans(const std::vector<std::string>& in_answer) {
    loading::loading_manager::getInstance().hide_circle(circle_);
    is_buying_ = false;
    const std::optional<goods_id> asked = std::exchange(buying_, std::nullopt);
    const std::optional<answered> result = read_answer(in_answer, asked);
    // The money the answer moves, the goods it gives and the end of the
    // purchase in flight reach the disk together.
    rt::local_store::group together;
    const std::optional<purchase_in_flight::purchase> kept = std::exchange(online_, std::nullopt);
    if (kept) {
        purchase_in_flight::getInstance().forget();
        if (result) pay_answered(*kept, *result);
    }
    if (result) {
        finish_purchase(result->goods, result->count, asked);
        return;
    }
    const shop_item_data_manager& catalogue = shop_item_data_manager::getInstance();
    // The card screens wait for the draw's outcome.
    if (asked && shop_enum::CATEGORY_CARD == catalogue.get_category(*asked))
        card::card_connect_manager::getInstance().on_pick_answered(std::nullopt, pick_type_of(*asked));
    // So does the random box popup for its box.
    if (asked && (shop_enum::TYPE_RANDOM_BOX_PICK == *asked || shop_enum::TYPE_RANDOM_BOX_PICK_AGAIN == *asked))
        random_box::random_box_manager::getInstance().on_pick_refused(shop_enum::TYPE_RANDOM_BOX_PICK == *asked);
    // A set the server already owns was bought by an earlier try whose
    // answer was lost: it is delivered, not refused.
    if (asked && kept && shop_enum::CATEGORY_DRESS == catalogue.get_category(*asked)) {
        const std::uint32_t set = shop_enum::convert_shop_type_to_dress_index(*asked);
        const purchase_in_flight::purchase paid = *kept;
        dress_room::dress_room_connect_manager::getInstance().ask_owned([set, paid](bool in_owned_sets_read) {
            if (in_owned_sets_read && dress_room::full_set::info::full_set_info_manager::getInstance().is_bought(set)) {
                rt::local_store::group together;
                pay(paid.pay_type, paid.cost);
                dress_room::full_set::full_set_manager::getInstance().buy_success(set);
                ask_record(log_enum::MONEY_USAGE_BUY_DRESS);
                return;
            }
            getInstance().finish_failed_purchase();
        });
        return;
    }
    finish_failed_purchase();
}

// Sent again as it was: the server answers a key it has booked with its
// first answer, and the device, which never applied it, applies it now
// without the screens that are gone: the money, and the card or set bought
// (hearts and items were the player's before the request went, and the
// box is read back from the server).
void shop_connect_manager::settle_in_flight(std::function<void()> in_then) {
    const std::optional<purchase_in_flight::purchase> kept = purchase_in_flight::getInstance().kept();
    if (!kept) {
        in_then();
        return;
    }
    const purchase_in_flight::purchase purchase = *kept;
    const bool sent = send_purchase(purchase, [purchase, in_then](const std::vector<std::string>& in_answer) {
        {
            const std::optional<answered> result = read_answer(in_answer, purchase.goods);
            rt::local_store::group together;
            purchase_in_flight::getInstance().forget();
            if (result) {
                pay_answered(purchase, *result);
                const std::uint32_t category = shop_item_data_manager::getInstance().get_category(result->goods);
                if (shop_enum::CATEGORY_CARD == category && card::local_data::getInstance().get_data_using_index(result->count))
                    card::card_info_manager::getInstance().add_count(result->count);
                if (shop_enum::CATEGORY_DRESS == category)
                    if (const std::uint32_t set = shop_enum::convert_shop_type_to_dress_index(result->goods); 0 != set)
                        dress_room::full_set::info::full_set_info_manager::getInstance().buy(set);
            }
        }
        in_then();
    });
    if (!sent) in_then();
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
