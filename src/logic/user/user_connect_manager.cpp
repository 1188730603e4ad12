/*
 * Sends the account's requests to the server and puts the answers into user_data, worn_full_set
 * and the game's save_data. Answers come later through callbacks, which look the objects up again
 * through getInstance instead of holding a pointer to them. The values in an answer start at
 * element 1 and are checked through answer_reader before they are stored. Where a method ends in a
 * plain "return true", that tells nothing about whether the request was queued; the others pass on
 * what the send returned.
 */
#include "logic/user/user_connect_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "common_lib/event/common_event.h"
#include "common_lib/owner/owners.h"
#include "conf.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/user/player_request.h"
#include "logic/user/user_data.h"
#include "logic/user/worn_full_set.h"
#include "logic/util/answer_reader.h"
#include "logic/util/number_text.h"
#include "logic/util/server_bounds.h"

namespace logic::user {

namespace {

using network::PacketIDManager;
using util::answer_reader;
namespace bounds = util::server_bounds;

// Sends one of the option switches; the server's answer is not read.
bool send_option(const char* in_packet, bool in_on) {
    // The value is sent as "1" or "0" between the id and the index, which is why
    // player_request::fields is not used here.
    rt::http_form fields;
    fields.add("uid", user_data::getInstance().uid());
    fields.add("is_enable", in_on ? "1" : "0");
    fields.add("db_idx", player_request::db_idx());
    return player_request::send(in_packet, std::move(fields));
}

// The shop's, given once for every player.
user_connect_manager::purchase_history_fn& purchase_history() {
    // Kept with the application's owner, so the function outlives the account's manager and need
    // not be set again for the next player.
    return common_lib::owner::value_in<user_connect_manager::purchase_history_fn, user_connect_manager>(
        common_lib::owner::application());
}

}  // namespace

// A later call replaces the function given before.
void user_connect_manager::set_purchase_history(purchase_history_fn in_apply) { purchase_history() = std::move(in_apply); }

user_connect_manager& user_connect_manager::getInstance() {
    // Owned by the account, so the next player gets a new manager, and with it none of the
    // listeners added to this one.
    return common_lib::owner::account().get<user_connect_manager>(
        [] { return std::unique_ptr<user_connect_manager>(new user_connect_manager()); });
}

// Puts the payload under "obj", the key listen takes it from; the two must keep the same key.
void user_connect_manager::dispatch_event(const std::string& in_name, rt::payload in_obj) {
    rt::payload wrapped;
    wrapped.set("obj", std::move(in_obj));
    common_lib::event::common_event event(in_name, std::move(wrapped));
    dispatch(event);
}

rt::subscription user_connect_manager::listen(const std::string& in_name, std::function<void(const rt::payload&)> in_fn) {
    // The listener gets the bare payload that was given to dispatch_event, without the event
    // around it.
    return add_listener(in_name, [fn = std::move(in_fn)](rt::event& in_event) { fn(in_event.data["obj"]); });
}

bool user_connect_manager::send_my_info_req(const std::string& in_usage, std::function<void()> in_then) {
    // An empty usage is the only case answered with false.
    if (in_usage.empty()) return false;
    rt::http_form fields = player_request::fields();
    fields.add("usage", in_usage);
    player_request::send(PacketIDManager::PACKET_GET_MY_INFO_REQ, std::move(fields),
                         [then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                             // The answer is stored first, so in_then sees the new values. It also
                             // runs when the answer was refused, so it must not take its call as
                             // proof of fresh data.
                             getInstance().onGetMyInfoAns(in_answer);
                             if (then) then();
                         });
    return true;
}

const game::record_merge::rules& user_connect_manager::money_and_worn_set_rules() {
    using game::record_merge::rule;
    // One rule per column of money_and_worn_set, in its order: gold, ruby, worn set. The set is an
    // index and not an amount, hence choice and not count. A column added there needs its rule
    // here.
    static const game::record_merge::rules rules{rule::count, rule::count, rule::choice};
    return rules;
}

game::record_merge::table user_connect_manager::money_and_worn_set() {
    const user_data& user = user_data::getInstance();
    // A table of one row under key 0. The columns are doubles, which hold every 32-bit set index
    // exactly.
    return {{0, {user.gold(), user.ruby(), static_cast<double>(worn_full_set::getInstance().current_full_set_index())}}};
}

void user_connect_manager::onGetMyInfoAns(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const std::optional<double> gold = answer.to_real_in(1, 0, bounds::MAX_MONEY);
    const std::optional<double> ruby = answer.to_real_in(2, 0, bounds::MAX_MONEY);
    // Bounded by the 32-bit range because the index is narrowed to that type below; a larger
    // number would wrap round to another set.
    const std::optional<std::int64_t> full_set = answer.to_int_in(3, 0, std::numeric_limits<std::uint32_t>::max());
    const std::optional<double> exp = answer.to_real_in(4, 0, static_cast<double>(bounds::MAX_COUNT));
    const std::optional<std::string> usage = answer.text(5);
    // Parse all first: an answer cut short, or with a malformed or
    // out-of-range value, changes nothing.
    if (!gold || !ruby || !full_set || !exp || !usage) {
        answer_reader::trace_refused(PacketIDManager::PACKET_GET_MY_INFO_REQ);
        return;
    }
    user_data& user = user_data::getInstance();
    // Comes after the checks, so a refused answer is not reported as taken.
    game::offline_changes::took(game::record_family::user);
    // While a run's end waits for its answer, the server's gold may or may
    // not hold the run: the device's stays until the run is settled.
    const double settled_gold = game::game_connect_manager::has_unsent_run_end() ? user.gold() : *gold;
    // The server's gold has passed the range check above, but the device's has not, so the ceiling
    // is applied here for both.
    user.load_from_server(std::min(settled_gold, bounds::MAX_MONEY), *ruby, *usage);
    worn_full_set& worn = worn_full_set::getInstance();
    // The experience is the one of the server's worn set.
    worn.set_exp(static_cast<std::uint32_t>(*full_set), *exp);
    worn.set_current_full_set(static_cast<std::uint32_t>(*full_set));
    // Sent last, so that listeners find the money and the worn set both renewed.
    user.dispatch_event(user_data::EVENT_REFRESH_ALL);
}

// Asks about the player in_uid names, so neither the own id nor the database index is sent.
// Nothing is stored: the answer goes out as EVENT_GET_USER_INFO_ANS.
bool user_connect_manager::send_get_user_info_req(const std::string& in_uid) {
    rt::http_form fields;
    fields.add("uid", in_uid);
    player_request::send(PacketIDManager::PACKET_GET_USER_INFO_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) {
                             // The whole answer is copied, element 0 included and unchecked, so
                             // listeners must test its length themselves.
                             rt::payload_list list(in_answer.begin(), in_answer.end());
                             getInstance().dispatch_event(EVENT_GET_USER_INFO_ANS, std::move(list));
                         });
    return true;
}

// Only tells the server; user_data is not changed here.
bool user_connect_manager::send_update_detail_info(const std::string& in_first_name, const std::string& in_last_name,
                                                   const std::string& in_name, const std::string& in_pic) {
    rt::http_form fields;
    fields.add("uid", user_data::getInstance().uid());
    fields.add("first_name", in_first_name);
    fields.add("last_name", in_last_name);
    fields.add("name", in_name);
    fields.add("pic", in_pic);
    fields.add("db_idx", player_request::db_idx());
    return player_request::send(PacketIDManager::PACKET_UPDATE_DETAIL_INFO_REQ, std::move(fields));
}

bool user_connect_manager::send_unregister_req() {
    // No callback is given, so nothing on the device changes when the server answers.
    return player_request::send(PacketIDManager::PACKET_UNREGISTER_REQ, player_request::fields());
}

bool user_connect_manager::send_get_option_info_req() {
    player_request::send(PacketIDManager::PACKET_GET_OPTION_INFO_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) {
                             const answer_reader answer(in_answer);
                             // Elements up to 4 are read below, so five are needed; a shorter
                             // answer leaves all three switches as they were.
                             if (answer.size() < 5) return;
                             user_data& user = user_data::getInstance();
                             // Element 2, the picture option, is not kept.
                             user.set_is_enable_vibration(answer.text(1) == "1");
                             // Any text but "1" switches the option off.
                             user.set_is_enable_message(answer.text(3) == "1");
                             user.set_is_enable_push(answer.text(4) == "1");
                         });
    return true;
}

// Like the other option setters this informs the server only; the caller sets the switch in
// user_data.
bool user_connect_manager::send_set_option_vibration_req(bool in_on) {
    return send_option(PacketIDManager::PACKET_SET_OPTION_VIBRATION_REQ, in_on);
}

bool user_connect_manager::send_set_option_pic_req(bool in_on) {
    return send_option(PacketIDManager::PACKET_SET_OPTION_PIC_REQ, in_on);
}

bool user_connect_manager::send_set_option_message_req(bool in_on) {
    // The index is -1 while the session has none; the request would otherwise carry "-1" as the
    // player's row.
    if (Session::getInstance().db_idx() == -1) return false;
    return send_option(PacketIDManager::PACKET_SET_OPTION_MESSAGE_REQ, in_on);
}

bool user_connect_manager::send_set_option_push_req(bool in_on) {
    return send_option(PacketIDManager::PACKET_SET_OPTION_PUSH_REQ, in_on);
}

bool user_connect_manager::send_set_gcm_push_req(bool in_on) {
    // Without a push base address the request could never be answered and
    // would hold every later request in the queue behind it.
    if (conf::gcm_url().empty()) return false;
    // Goes to the push server's own address, and with the id and the state alone: no database
    // index is added.
    rt::http_form fields;
    fields.add("uid", user_data::getInstance().uid());
    fields.add("state", in_on ? "1" : "0");
    return network::http_connect::getInstance().send_with_url(conf::gcm_url() + GCM_UPDATE_PATH, std::move(fields), {},
                                                              true);
}

bool user_connect_manager::send_get_input_msg_req() {
    player_request::send(PacketIDManager::PACKET_INPUT_MSG_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) {
                             const answer_reader answer(in_answer);
                             // A short answer keeps the message the device has, unlike the answer
                             // to an update below, which then empties it.
                             if (answer.size() < 2) return;
                             user_data::getInstance().set_input_msg(*answer.text(1));
                         });
    return true;
}

// in_msg itself is not stored. The device takes the text the server sends back, so the old message
// stays until the answer is there.
bool user_connect_manager::send_update_input_msg_req(const std::string& in_msg) {
    rt::http_form fields;
    fields.add("uid", user_data::getInstance().uid());
    fields.add("msg", in_msg);
    fields.add("db_idx", player_request::db_idx());
    player_request::send(PacketIDManager::PACKET_INPUT_MSG_UPDATE_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) {
                             const answer_reader answer(in_answer);
                             user_data::getInstance().set_input_msg(answer.size() < 2 ? "" : *answer.text(1));
                         });
    return true;
}

bool user_connect_manager::send_get_did_purchase_req() {
    game::game_connect_manager& batches = game::game_connect_manager::getInstance();
    // Counted before the request is sent, so that the answer cannot take away a count that was not
    // yet added.
    const auto ticket = batches.add_send_basic_packet_count();
    player_request::send(PacketIDManager::PACKET_PURCHASE_DID_BEFORE_REQ, player_request::fields(),
                         [ticket](const std::vector<std::string>& in_answer) {
                             // Given back before the answer is looked at, so an empty or malformed
                             // one still releases the count.
                             game::game_connect_manager::getInstance().sub_send_basic_packet_count(ticket);
                             getInstance().on_did_purchase_ans(in_answer);
                         });
    return true;
}

// After element 0 come pairs of a product and its count. From "", "a", "2", "b", "x" the first
// pair starts at 1 and gives "a" bought twice; the second starts at 3 and is dropped, as "x" is no
// number.
void user_connect_manager::on_did_purchase_ans(const std::vector<std::string>& in_answer) const {
    // An empty answer (an undecipherable one arrives so) tells nothing; one
    // with element 0 alone says nothing was bought.
    if (in_answer.empty() || (1 == in_answer.size() && in_answer[0].empty())) return;
    const answer_reader answer(in_answer);
    std::vector<purchase_count> history;
    for (std::size_t pair = 0, count = answer.group_count(1, 2); pair < count; ++pair) {
        const std::size_t at = 1 + pair * 2;
        const std::optional<std::int64_t> bought = answer.to_int(at + 1);
        // A bad count costs only its own pair, and the others are still handed over.
        if (!bought || *bought < 0) continue;
        history.push_back({*answer.text(at), *bought});
    }
    // An empty history is handed over too, as it means that nothing was bought. Without a function
    // set, the answer is dropped.
    if (const purchase_history_fn& apply = purchase_history()) apply(history);
}

bool user_connect_manager::send_get_total_play_count_req() {
    player_request::send(PacketIDManager::PACKET_TOTAL_PLAY_COUNT_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) {
                             const answer_reader answer(in_answer);
                             const std::optional<std::int64_t> count = answer.to_int_in(1, 0, bounds::MAX_COUNT);
                             // A count that is missing, malformed, negative or above MAX_COUNT
                             // leaves the stored one alone.
                             if (!count) return;
                             game::save_data::getInstance().set_total_play_count(static_cast<std::uint32_t>(*count));
                         });
    return true;
}

bool user_connect_manager::send_get_total_survival_score_req() {
    player_request::send(PacketIDManager::PACKET_TOTAL_SURVIVAL_SCORE_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) {
                             const answer_reader answer(in_answer);
                             // A sum of survival scores may pass the counts' ceiling.
                             const std::optional<std::int64_t> score =
                                 answer.to_int_in(1, 0, std::numeric_limits<std::uint32_t>::max());
                             if (!score) return;
                             // A double holds each whole number of the 32-bit range exactly, so
                             // the score loses nothing here.
                             game::save_data::getInstance().set_total_survival_score(static_cast<double>(*score));
                         });
    return true;
}

bool user_connect_manager::send_get_my_name_req() {
    player_request::send(PacketIDManager::PACKET_NAME_GET_REQ, player_request::fields(),
                         [](const std::vector<std::string>& in_answer) {
                             const answer_reader answer(in_answer);
                             if (answer.size() < 2) return;
                             // The name is handed on as the server sent it, "undefined" included;
                             // nickname::is_chosen is the test for whether to show it.
                             user_data::getInstance().set_name(*answer.text(1));
                         });
    return true;
}

// Sends nothing: the game never asks the server for a review reward.
bool user_connect_manager::send_review_write_reward_req() { return true; }

// Sends nothing: the game never asks the server about another player's message switch.
bool user_connect_manager::send_message_enable_req(const std::string&) { return true; }

}  // namespace logic::user
