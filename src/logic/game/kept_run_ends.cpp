/*
 * Holds the requests that book a run's end or added tickets in the local store until the server
 * answers, so that a request outlives a kill or a lost connection. keep_and_send writes the record
 * before it queues the request; an answer takes the record off the list and books its rewards,
 * while a give-up leaves it there and sets a timer that sends the list again. The unique_str field
 * ties together a request, its kept record and its entry in sending_. That entry marks the request
 * as in flight and holds the callbacks to run when it ends, answered or not.
 */
#include "logic/game/kept_run_ends.h"

#include <memory>
#include <optional>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/item/item_connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/network/http_connect.h"
#include "logic/ticket_shop/connect_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "runtime/core/loop.h"
#include "runtime/io/local_store.h"

namespace logic::game {

namespace {

using json = rt::local_store::value;

// One field of a kept end's request, "" when it has none.
std::string field_of(const json& in_end, const char* in_name) {
    const auto fields = in_end.find("fields");
    if (fields == in_end.end() || !fields->is_array()) return "";
    for (const json& field : *fields)
        if (field.is_array() && 2 == field.size() && field[0].is_string() && field[1].is_string() &&
            field[0].get<std::string>() == in_name)
            return field[1].get<std::string>();
    return "";
}

// Rebuilds the form from the stored name and value pairs in their stored order; an entry that is
// not a pair of strings is skipped, and without a fields array the form is empty.
rt::http_form form_of(const json& in_end) {
    rt::http_form form;
    const auto fields = in_end.find("fields");
    if (fields != in_end.end() && fields->is_array())
        for (const json& field : *fields)
            if (field.is_array() && 2 == field.size() && field[0].is_string() && field[1].is_string())
                form.add(field[0].get<std::string>(), field[1].get<std::string>());
    return form;
}

kept_run_ends::rewards rewards_of(const json& in_end) {
    // A missing or non-numeric entry reads as 0, which take() skips: a record with gold 120 and no
    // heart gives {120, 0}, so only the gold rises.
    const auto number = [&in_end](const char* in_key) {
        const auto found = in_end.find(in_key);
        return found != in_end.end() && found->is_number() ? found->get<double>() : 0.0;
    };
    return {number("gold"), static_cast<std::int64_t>(number("heart"))};
}

// The request's packet; a request kept without one is a run's end.
std::string packet_of(const json& in_end) {
    const auto found = in_end.find("packet");
    return found != in_end.end() && found->is_string() ? found->get<std::string>()
                                                        : network::PacketIDManager::PACKET_GAME_END_REQ;
}

bool is_end(const json& in_end) { return packet_of(in_end) == network::PacketIDManager::PACKET_GAME_END_REQ; }

// With no uid set, no record counts as the player's, so the uid must be in place before
// drop_other_accounts runs.
bool is_players(const json& in_end) {
    const std::string& uid = user::user_data::getInstance().uid();
    return !uid.empty() && field_of(in_end, "uid") == uid;
}

// What the server booked for a run reaches the device.
void take(const kept_run_ends::rewards& in_rewards) {
    user::user_data& user = user::user_data::getInstance();
    if (0 < in_rewards.gold) user.set_gold(user.gold() + in_rewards.gold);
    // The check also guards the cast: -1 would turn into 4294967295 hearts.
    if (0 < in_rewards.heart)
        heart::heart_manager::getInstance().add_heart_local(static_cast<std::uint32_t>(in_rewards.heart), true);
}

// The server's money, hearts and items after it booked a run.
void read_back() {
    user::user_connect_manager::getInstance().send_my_info_req("play_game");
    heart::heart_connector_manager::getInstance().send_update_heart_req();
    item::item_connect_manager::getInstance().send_get_item_req();
}

}  // namespace

kept_run_ends& kept_run_ends::getInstance() {
    return common_lib::owner::account().get<kept_run_ends>(
        [] { return std::unique_ptr<kept_run_ends>(new kept_run_ends()); });
}

void kept_run_ends::keep_and_send(const char* in_packet, rt::http_form in_fields, rewards in_rewards,
                                  std::function<void()> in_on_give_up) {
    json fields = json::array();
    // Stored as arrays of two strings, the shape field_of and form_of accept.
    for (const auto& [name, value] : in_fields.fields()) fields.push_back({name, value});
    save_data& store = save_data::getInstance();
    json ends = store.unsent_run_ends();
    ends.push_back({{"packet", in_packet},
                    {"fields", std::move(fields)},
                    {"gold", in_rewards.gold},
                    {"heart", in_rewards.heart}});
    store.set_unsent_run_ends(std::move(ends));
    send(in_packet, std::move(in_fields), std::move(in_on_give_up));
}

void kept_run_ends::send(const char* in_packet, rt::http_form in_fields, std::function<void()> in_on_give_up) {
    std::string key;
    for (const auto& [name, value] : in_fields.fields())
        if ("unique_str" == name) key = value;
    // Creates the key's entry when there is none and keeps the waiters send_all has already put
    // there.
    sending_[key];
    // Out no sooner than the kept request is on disk (a kill once the
    // server may have it finds it kept), also when the run is booked inside
    // a wider store group; what is queued after it waits behind it.
    const bool sent = network::http_connect::getInstance().send_kept(
        in_packet, std::move(in_fields),
        [key](const std::vector<std::string>& in_answer) {
            // Fetched afresh instead of captured, since the account that owned the sender may have
            // ended before the answer comes.
            kept_run_ends& ends = getInstance();
            // The record is settled before the waiters run, so they find the list without it.
            ends.on_answered(key, in_answer);
            ends.finish(key);
        },
        [key, give_up = std::move(in_on_give_up)] {
            if (give_up) give_up();
            kept_run_ends& ends = getInstance();
            ends.on_given_up();
            ends.finish(key);
        });
    // A request that was not taken ends here: its waiters are released, and its record stays on
    // the list for a later send_all.
    if (!sent) finish(key);
}

bool kept_run_ends::any() const {
    for (const json& end : save_data::getInstance().unsent_run_ends())
        if (is_players(end)) return true;
    return false;
}

// Narrower than any(): kept ticket requests do not count.
bool kept_run_ends::any_end() const {
    for (const json& end : save_data::getInstance().unsent_run_ends())
        if (is_players(end) && is_end(end)) return true;
    return false;
}

void kept_run_ends::on_answered(const std::string& in_key, const std::vector<std::string>& in_answer) {
    bool was_end = true;
    {
        // Removing the record and booking its rewards share one group, so a kill cannot leave the
        // one on disk without the other.
        rt::local_store::group settled;
        save_data& store = save_data::getInstance();
        json left = json::array();
        std::optional<json> answered;
        for (const json& end : store.unsent_run_ends()) {
            // Only the first record with the key is taken out.
            if (!answered && field_of(end, "unique_str") == in_key) answered = end;
            else left.push_back(end);
        }
        // A repeated answer finds no record and books nothing, so a run's rewards reach the device
        // once. A record of another account is removed too, but its rewards are not given to the
        // current player.
        if (answered) {
            store.set_unsent_run_ends(std::move(left));
            was_end = is_end(*answered);
            // The tickets' answer is the server's total, which replaces the count.
            if (is_players(*answered) && was_end) take(rewards_of(*answered));
            if (is_players(*answered) && !was_end)
                ticket_shop::connect_manager::getInstance().on_ticket_add_ans(in_answer);
        }
    }
    if (was_end) read_back();
}

void kept_run_ends::on_given_up() {
    if (any()) try_again_later();
}

void kept_run_ends::finish(const std::string& in_key) {
    const auto found = sending_.find(in_key);
    if (found == sending_.end()) return;
    // The waiters are moved out and the entry erased before they are called, because a waiter may
    // start another send that changes sending_.
    const std::vector<std::function<void()>> waiting = std::move(found->second);
    sending_.erase(found);
    for (const auto& told : waiting) told();
}

void kept_run_ends::try_again_later() {
    // Several give-ups in a row share the one pending timer.
    if (try_again_.active()) return;
    try_again_ = rt::loop::current().call_after_ms(TRY_AGAIN_MS, [] {
        if (Session::getInstance().did_login()) getInstance().send_all({});
    });
}

void kept_run_ends::drop_other_accounts() {
    save_data& store = save_data::getInstance();
    json left = json::array();
    for (const json& end : store.unsent_run_ends())
        if (is_players(end)) left.push_back(end);
    // The store is written only when something was dropped.
    if (left.size() != store.unsent_run_ends().size()) store.set_unsent_run_ends(std::move(left));
}

// Runs in_then once every record of the player has ended, whether answered or given up; with
// nothing kept it runs at once, before this call returns.
void kept_run_ends::send_all(std::function<void()> in_then) {
    drop_other_accounts();
    // A copy, because requests that end during the loop may change the stored list.
    const json left = save_data::getInstance().unsent_run_ends();
    if (left.empty()) {
        if (in_then) in_then();
        return;
    }
    // Starts at the full count, so requests that end at once cannot run the callback early: with
    // three records it goes 3, 2, 1, 0 and fires at 0.
    auto waiting = std::make_shared<std::size_t>(left.size());
    const auto one_done = [waiting, then = std::move(in_then)] {
        if (0 == --*waiting && then) then();
    };
    for (const json& end : left) {
        const std::string key = field_of(end, "unique_str");
        const bool in_the_queue = sending_.count(key) != 0;
        // The waiter is added before sending, as send may finish the key before it returns. A key
        // already in flight gains a waiter and is not sent twice.
        sending_[key].push_back(one_done);
        if (!in_the_queue) send(packet_of(end).c_str(), form_of(end), {});
    }
}

}  // namespace logic::game
