#include "logic/ticket_shop/connect_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/kept_run_ends.h"
#include "logic/game/offline_changes.h"
#include "logic/log/log.h"
#include "logic/message/connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/reward/reward_enum.h"
#include "logic/reward/reward_manager.h"
#include "logic/ticket_shop/local_data.h"
#include "logic/ticket_shop/ticket_shop_enum.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"
#include "runtime/io/local_store.h"

namespace logic::ticket_shop {

namespace {

constexpr const char* TAG = "ticket connect_manager";
// The pick answers' refusals.
constexpr std::int64_t RESULT_FAIL = 2;
constexpr std::int64_t RESULT_FAIL_PRICE = 3;
constexpr const char* MY_INFO_USAGE = "ticket_shop";

using network::PacketIDManager;
using user::player_request;

bool did_login() { return Session::getInstance().did_login(); }

void trace(const std::string& in_text) { log::log::getInstance().print_trace(TAG, in_text); }

// The prize index a pick answer names; none when it names none.
std::optional<std::int32_t> picked_index(const util::answer_reader& in_answer) {
    const auto index = in_answer.to_int_in(2, 0, util::server_bounds::MAX_COUNT);
    if (!index) return std::nullopt;
    return static_cast<std::int32_t>(*index);
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::send_goods_info() {
    if (did_send_get_goods_info_ || !did_login()) {
        did_send_get_goods_info_ = true;
        raise(goods_refresh_event{});
        return true;
    }
    did_send_get_goods_info_ = true;
    player_request::send(PacketIDManager::PACKET_TICKET_GOODS_INFO_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_goods_info_ans(in_answer); });
    return true;
}

// A table the server cannot give is no reason to keep the wheel empty: the
// shipped one stays and is shown.
void connect_manager::on_goods_info_ans(const std::vector<std::string>& in_answer) {
    if (!local_data::getInstance().load_using_server(in_answer)) trace("ticket_goods_info_req answer ignored: no prizes");
    raise(goods_refresh_event{});
}

bool connect_manager::send_ticket_add(std::int32_t in_ticket) {
    if (1 > in_ticket) return false;
    user::user_data& user = user::user_data::getInstance();
    if (!did_login()) {
        user.set_ticket(user.ticket() + in_ticket);
        return true;
    }
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("ticket", std::to_string(in_ticket));
    fields.add("db_idx", player_request::db_idx());
    // Kept with the run's end and sent with one key: a kill before it goes
    // loses no tickets, and a resend adds none.
    fields.add("unique_str", util::util::make_unique_str());
    game::kept_run_ends::getInstance().keep_and_send(PacketIDManager::PACKET_TICKET_ADD_REQ, std::move(fields),
                                                     {}, {});
    return true;
}

void connect_manager::on_ticket_add_ans(const std::vector<std::string>& in_answer) {
    apply_ticket_total(in_answer, PacketIDManager::PACKET_TICKET_ADD_REQ);
}

bool connect_manager::send_ticket_get(std::function<void()> in_then) {
    if (!did_login()) {
        user::user_data::getInstance().dispatch_event(user::user_data::EVENT_REFRESH_TICKET);
        if (in_then) in_then();
        return true;
    }
    player_request::send(PacketIDManager::PACKET_TICKET_GET_REQ, player_request::fields(),
                         [then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             getInstance().on_ticket_get_ans(in_answer);
                             if (then) then();
                         });
    return true;
}

void connect_manager::on_ticket_get_ans(const std::vector<std::string>& in_answer) {
    if (apply_ticket_total(in_answer, PacketIDManager::PACKET_TICKET_GET_REQ))
        game::offline_changes::took(game::record_family::ticket);
}

bool connect_manager::apply_ticket_total(const std::vector<std::string>& in_answer, const char* in_packet) {
    const auto count = util::answer_reader(in_answer).to_int_in(1, 0, util::server_bounds::MAX_COUNT);
    if (!count) {
        trace(std::string(in_packet) + " answer ignored: no count");
        return false;
    }
    user::user_data::getInstance().set_ticket(static_cast<std::int32_t>(*count));
    return true;
}

bool connect_manager::send_pick(bool in_is_use_ticket) {
    if (!did_login()) return pick_local(in_is_use_ticket);
    rt::http_form fields = player_request::fields();
    fields.add("use_ticket", in_is_use_ticket ? "1" : "0");
    // The same key on every resend: the server draws and charges one spin.
    fields.add("unique_str", util::util::make_unique_str());
    player_request::send(PacketIDManager::PACKET_TICKET_SHOP_PICK_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_pick_ans(in_answer); });
    return true;
}

bool connect_manager::pick_local(bool in_is_use_ticket) {
    user::user_data& user = user::user_data::getInstance();
    const bool can_pay = in_is_use_ticket ? ticket_shop_enum::NEED_TICKET <= user.ticket()
                                          : ticket_shop_enum::NEED_RUBY <= user.ruby();
    const local_data& table = local_data::getInstance();
    const ticket_shop_data* prize = can_pay ? table.get_data_using_index(table.get_random_pick_index()) : nullptr;
    // A prize the box refuses is known before anything is charged.
    if (!prize || !reward::reward_enum::is_enable_receive(prize->reward_index())) {
        if (prize) trace("the message box cannot keep prize type " + std::to_string(prize->reward_index()));
        raise(pick_event{});
        return false;
    }
    bool given = false;
    {
        // The price and the prize reach the disk in one store commit: a kill
        // keeps both or neither.
        rt::local_store::group together;
        charge(in_is_use_ticket, 1);
        given = reward::reward_manager::getInstance().take_reward(prize->reward_index(), prize->reward_count(), false);
        if (!given) {
            trace("no gift made of prize " + std::to_string(prize->index()) + ": price handed back");
            charge(in_is_use_ticket, -1);
        }
    }
    raise(pick_event{given ? static_cast<std::int32_t>(prize->index()) : -1});
    return given;
}

void connect_manager::charge(bool in_is_use_ticket, std::int32_t in_times) {
    user::user_data& user = user::user_data::getInstance();
    if (in_is_use_ticket)
        user.set_ticket(user.ticket() - in_times * ticket_shop_enum::NEED_TICKET);
    else
        user.set_ruby(user.ruby() - in_times * ticket_shop_enum::NEED_RUBY);
}

// A code of 2 or 3 is a refusal; a missing or unreadable code is no
// success either. Any other code means the server drew and paid a prize
// into the box: the box, the tickets and (when [3] is not 1) the money are
// read again even when the prize's index cannot be read.
void connect_manager::on_pick_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const auto code = answer.to_int(1);
    if (!code || RESULT_FAIL == *code || RESULT_FAIL_PRICE == *code) {
        Session::getInstance().show_error_popup();
        raise(pick_event{});
        return;
    }
    raise(pick_event{picked_index(answer).value_or(-1)});
    message::connect_manager::getInstance().send_get_message_req();
    send_ticket_get();
    if (0 == answer.to_int(3).value_or(0)) user::user_connect_manager::getInstance().send_my_info_req(MY_INFO_USAGE);
}

bool connect_manager::send_pick_free() {
    // The free pick exists only on the server: offline nothing goes.
    if (!Session::getInstance().did_login()) return false;
    player_request::send(PacketIDManager::PACKET_TICKET_SHOP_PICK_FREE_REQ, player_request::keyed_fields(),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_pick_free_ans(in_answer); });
    return true;
}

void connect_manager::on_pick_free_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const auto code = answer.to_int(1);
    if (!code || RESULT_FAIL == *code) {
        Session::getInstance().show_error_popup();
        raise(pick_event{});
        return;
    }
    raise(pick_event{picked_index(answer).value_or(-1)});
    message::connect_manager::getInstance().send_get_message_req();
}

bool connect_manager::send_pick_free_enable() {
    // The free pick exists only on the server: offline nothing goes.
    if (!Session::getInstance().did_login()) return false;
    player_request::send(PacketIDManager::PACKET_TICKET_SHOP_PICK_FREE_ENABLE_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) {
                             getInstance().on_pick_free_enable_ans(in_answer);
                         });
    return true;
}

void connect_manager::on_pick_free_enable_ans(const std::vector<std::string>& in_answer) {
    raise(pick_free_enable_event{1 == util::answer_reader(in_answer).to_int(1).value_or(0)});
}

}  // namespace logic::ticket_shop
