/*
 * Reads the server's heart record into heart_manager and sends hearts to friends. Online, an
 * update answer is range-checked and handed to heart_manager::set_info; offline, heart_manager
 * works the record out itself. When set_info finds a record stale it calls send_update_heart_req
 * again while the answer is still being applied, and applying_ tells that nested call whether
 * another request may go out. Sending a heart is a separate path that uses neither applying_ nor a
 * batch ticket.
 */
#include "logic/heart/heart_connector_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/friend/friend_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/message/message_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::heart {

namespace {

constexpr const char* TAG = "heart_connector_manager";

using network::PacketIDManager;
using user::player_request;

game::game_connect_manager& batches() { return game::game_connect_manager::getInstance(); }

}  // namespace

heart_connector_manager& heart_connector_manager::getInstance() {
    // The constructor is private, so the factory is a lambda inside this member, which may call
    // it; std::make_unique could not.
    return common_lib::owner::account().get<heart_connector_manager>(
        [] { return std::unique_ptr<heart_connector_manager>(new heart_connector_manager()); });
}


void heart_connector_manager::send_update_heart_req(std::function<void()> in_then) {
    if (!Session::getInstance().did_login()) {
        // This can re-enter the method once. With 2 of 5 hearts and 1300 seconds elapsed, two
        // hearts are added and the point moves to now, but set_info still receives 1300, more than
        // MAX_TIME (600), and calls back here. The second pass finds about 0 seconds elapsed and
        // starts the countdown.
        heart_manager::getInstance().update_heart_local();
        if (in_then) in_then();
        return;
    }
    if (applying::reask_answer == applying_) {
        // Stale twice in a row: the counts stand without a countdown until
        // the next reason to ask (a start, a run's end, the foreground).
        log::log::getInstance().print_trace(TAG, "the server's heart record is still stale");
        if (in_then) in_then();
        return;
    }
    // applying_ is answer only inside the set_info call of on_update_heart_ans, so a call from
    // anywhere else goes out as a first request, not a re-ask.
    send_update(applying::answer == applying_, std::move(in_then));
}

void heart_connector_manager::send_update(bool in_is_reask, std::function<void()> in_then) {
    // The ticket is taken before sending and given back after the answer is applied. A re-ask sent
    // from within that step takes its own ticket first, so the batch count does not drop between
    // the two. The re-ask carries no callback: in_then belongs to the first request.
    const auto ticket = batches().add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_UPDATE_HEART_REQ, player_request::fields(),
                         [ticket, in_is_reask, then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             getInstance().on_update_heart_ans(in_answer, in_is_reask);
                             batches().sub_send_basic_packet_count(ticket);
                             if (then) then();
                         });
}

const game::record_merge::rules& heart_connector_manager::heart_rules() {
    using game::record_merge::rule;
    static const game::record_merge::rules rules{rule::count, rule::best, rule::companion};
    return rules;
}

game::record_merge::table heart_connector_manager::hearts_held() {
    const heart_manager& hearts = heart_manager::getInstance();
    // One row under key 0, its columns in the order of heart_rules: 3 hearts in 5 slots give {3,
    // 5, 3}, the last being the count again as companion.
    return {{0, {static_cast<double>(hearts.heart()), static_cast<double>(hearts.max_heart()),
                 static_cast<double>(hearts.heart())}}};
}

void heart_connector_manager::on_update_heart_ans(const std::vector<std::string>& in_answer, bool in_is_reask) {
    const util::answer_reader answer(in_answer);
    using util::server_bounds::MAX_COUNT;
    const auto count = answer.to_int_in(1, 0, MAX_COUNT);
    // No purchase reaches more slots; the seconds since the last refill
    // cannot be negative.
    const auto max_count = answer.to_int_in(2, 0, heart_manager::MAX_SLOT);
    const auto time = answer.to_int_in(3, 0, MAX_COUNT);
    // Negative values are let through because set_info takes only a value above 0 as an unlimited
    // period; the local rules pass -1 for none.
    const auto unlimited_time = answer.to_int_in(4, std::numeric_limits<std::int64_t>::min(), MAX_COUNT);
    // A short, malformed or out-of-range answer would read as 0 hearts in 0
    // slots or as an absurd record: the record keeps what it has.
    if (!count || !max_count || !time || !unlimited_time) {
        log::log::getInstance().print_trace(TAG, "update_heart_req answer ignored: not four numbers in range");
        return;
    }
    // Must be set before set_info, which asks again from inside its own call. A first answer with
    // 700 seconds is over 600 and leads to one re-ask; if that answer says 700 too, reask_answer
    // stops the chain.
    applying_ = in_is_reask ? applying::reask_answer : applying::answer;
    game::offline_changes::took(game::record_family::heart);
    // While a run's end waits for its answer, the server's count may or may
    // not hold the run's heart: the device's count stays until it is settled.
    heart_manager& hearts = heart_manager::getInstance();
    // Only the count is held back: with 4 hearts here and 5 in the answer, 4 is applied together
    // with the server's slots and times.
    const std::uint32_t settled = game::game_connect_manager::has_unsent_run_end()
                                      ? hearts.heart()
                                      : static_cast<std::uint32_t>(*count);
    hearts.set_info(settled, static_cast<std::uint32_t>(*max_count), *time, *unlimited_time);
    // Left set, this would make a later, unrelated update count as a re-ask, or be dropped
    // altogether.
    applying_ = applying::none;
}

bool heart_connector_manager::send_heart_req(const std::string& in_receiver) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("receiver", in_receiver);
    fields.add("db_idx", player_request::db_idx());
    player_request::add_key(fields);
    return player_request::send(PacketIDManager::PACKET_HEART_SEND_REQ, std::move(fields),
                                [](const std::vector<std::string>& in_answer) { getInstance().on_heart_send_ans(in_answer); });
}

// Codes: 2 and 3 given; 0 given today already; 1 the receiver's box is
// full; 4 no such player; 5 the receiver takes no hearts.
void heart_connector_manager::on_heart_send_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    const auto code = answer.to_int(1);
    const std::string receiver = answer.text(2).value_or("");
    friend_::friend_manager& friends = friend_::friend_manager::getInstance();
    const friend_::friend_data* mate = friends.get_friend(receiver);
    Session& session = Session::getInstance();
    using lang::lang_enum;
    const auto named = [&mate](std::int32_t in_text) {
        return lang::lang_format::fill(lang::text_of(in_text), {mate ? mate->name() : ""});
    };
    // An answer without a readable code becomes -1 and ends in the general error popup.
    switch (code.value_or(-1)) {
        case 0: session.show_error_popup(lang::text_of(lang_enum::TXT_MSG_SEND_ONETIME)); return;
        case 1: session.show_error_popup(mate ? named(lang_enum::TXT_MSG_FULL2) : lang::text_of(lang_enum::TXT_FRIEND2)); return;
        case 2:
        case 3:
            // The notice names the friend, so without a friend entry for the receiver nothing is
            // marked or shown.
            if (!mate) return;
            friends.set_heart_given_now(receiver);
            message::message_manager::getInstance().show_noti_msg(message::message_manager::NOTI_TYPE_NORMAL, "", 0, 0,
                                                                  named(lang_enum::TXT_HEART_SEND_OK));
            return;
        case 4: session.show_error_popup(lang::text_of(lang_enum::TXT_USER_NOT_EXIST)); return;
        case 5:
            friends.set_msg_blocked(receiver, true);
            session.show_error_popup(lang::text_of(lang_enum::TXT_MSG_NOT_ENABLE));
            return;
        default: session.show_error_popup(); return;
    }
}

}  // namespace logic::heart
