/*
 * Builds request forms, binds a handler to each, and turns the text fields of the answer into
 * changes to the survival managers. The handlers parse into optionals first and write only when
 * the needed ones are filled, then raise an event, open a popup or send a follow-up request. Two
 * chains run through the code: a previous-season score leads on to the reward message, and the
 * standing leads on to the world list and, with a league, the group list. The get-info state
 * guards the second chain, so the group handler can tell a first load from a refresh.
 */
#include "logic/survival/connect_manager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/popup_queue.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/log/log.h"
#include "logic/message/connect_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/survival/survival_ranking_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"
#include "logic/util/util.h"

namespace logic::survival {

namespace {

constexpr const char* TAG = "survival connect_manager";
constexpr const char* RESULT_OK = "ok";
// Makes the score and placement handlers show the already-ended popup and stop, whatever the other
// elements hold.
constexpr const char* RESULT_END_LEAGUE = "end_league";
// user id, score, costume set, name, picture address, picture flag.
constexpr std::size_t RANKING_FIELDS = 6;
// A reward answer with a second reward has this many elements.
constexpr std::size_t REWARD_WITH_SECOND = 6;

using network::PacketIDManager;
using user::player_request;
using util::answer_reader;
using util::server_bounds::MAX_COUNT;
using util::server_bounds::MAX_LIST_ROWS;

survival_manager& manager() { return survival_manager::getInstance(); }
survival_my_info& my_info() { return survival_my_info::getInstance(); }
survival_ranking_manager& rankings() { return survival_ranking_manager::getInstance(); }
bool did_login() { return Session::getInstance().did_login(); }

// A callback that hands the answer to one of this manager's handlers.
network::answer_callback to(void (connect_manager::*in_handler)(const std::vector<std::string>&)) {
    // Only the handler is captured. The instance is looked up when the answer arrives, so a
    // waiting callback keeps no pointer to a manager object.
    return [in_handler](const std::vector<std::string>& in_answer) { (connect_manager::getInstance().*in_handler)(in_answer); };
}

std::optional<std::uint32_t> read_count(const answer_reader& in_answer, std::size_t in_index) {
    // Unlike the two readers below, a number outside the range gives nothing rather than the
    // nearest bound. The lower bound 0 also keeps the cast from turning a negative number into a
    // huge count.
    const auto value = in_answer.to_int_in(in_index, 0, MAX_COUNT);
    if (!value) return std::nullopt;
    return static_cast<std::uint32_t>(*value);
}

// A level the tables know: a number out of range is held within 1..last.
std::optional<std::uint32_t> read_level(const answer_reader& in_answer, std::size_t in_index) {
    const auto value = in_answer.to_int(in_index);
    if (!value) return std::nullopt;
    // Held within the range while still 64 bits wide: 4294967297 becomes the last level, whereas
    // narrowing first would turn it into level 1. A 0 or a negative number becomes 1.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(*value, 1, survival_enum::MAX_LEVEL));
}

std::optional<std::uint32_t> read_league(const answer_reader& in_answer, std::size_t in_index) {
    const auto value = in_answer.to_int(in_index);
    if (!value) return std::nullopt;
    // A negative number becomes LEAGUE_NONE, which on_get_info_ans takes as having no group to
    // fetch, and a number past LEAGUE_D becomes LEAGUE_D.
    return static_cast<std::uint32_t>(std::clamp<std::int64_t>(*value, survival_enum::LEAGUE_NONE, survival_enum::LEAGUE_D));
}

// The ranking records of a group or world answer; none when a number is
// malformed. A record with a negative or huge score is left out.
std::optional<std::vector<score::ranking_info>> read_ranking(const answer_reader& in_answer, const char* in_packet) {
    std::vector<score::ranking_info> rows;
    const std::size_t count = in_answer.group_count(1, RANKING_FIELDS);
    for (std::size_t record = 0; record < count; ++record) {
        // Element 0 stands before the records, so record 0 covers elements 1 to 6 and record 1
        // covers elements 7 to 12.
        const std::size_t first = 1 + record * RANKING_FIELDS;
        const auto uid = in_answer.text(first);
        const auto points = in_answer.to_int(first + 1);
        const auto full_set = in_answer.to_int(first + 2);
        const auto name = in_answer.text(first + 3);
        const auto pic = in_answer.text(first + 4);
        const auto pic_flag = in_answer.text(first + 5);
        // One unreadable field refuses the whole list, including the rows already built, so a
        // caller cannot replace its ranking with half an answer.
        if (!uid || !points || !full_set || !name || !pic || !pic_flag) {
            answer_reader::trace_refused(in_packet);
            return std::nullopt;
        }
        // Readable but out-of-range numbers cost only their own record. The costume set is tested
        // as well because the cast below would cut a larger number down to a different set.
        if (*points < 0 || *points > MAX_COUNT || *full_set < 0 || *full_set > UINT32_MAX) continue;
        // Tested after the range check, so skipped records don't count towards the bound. A list
        // of exactly MAX_LIST_ROWS good records ends without a trace; the next good one brings the
        // trace, and what follows it is not read.
        if (rows.size() == MAX_LIST_ROWS) {
            log::log::getInstance().print_trace(TAG, std::string(in_packet) + ": records past the list bound dropped");
            break;
        }
        // Only the exact text "1" sets the picture flag; other text counts as false.
        rows.emplace_back(*uid, *name, *pic, 0, static_cast<double>(*points), static_cast<std::uint32_t>(*full_set),
                          "1" == *pic_flag);
    }
    // With no usable records this is an empty vector, not nullopt, so the callers still replace
    // the ranking they hold.
    return rows;
}

// The fields of the level requests: uid, level, db_idx.
rt::http_form level_fields(std::uint32_t in_level) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("level", std::to_string(in_level));
    fields.add("db_idx", player_request::db_idx());
    return fields;
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>(
        [] { return std::unique_ptr<connect_manager>(new connect_manager(guard{})); });
}

bool connect_manager::reset() {
    state_get_info_packet_ = survival_enum::STATE_GET_INFO_NOT_SEND;
    prev_score_ = prev_league_ = prev_group_rank_ = 0;
    // Has to be cleared here too: send_buy_level_req refuses while it is set, and apart from this
    // only the purchase answer clears it.
    is_buying_ = false;
    is_asking_end_time_ = false;
    return true;
}

// ---- The season change ----

bool connect_manager::send_get_prev_info_req() {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_PREV_INFO_REQ, std::move(fields),
                                to(&connect_manager::on_get_prev_info_ans));
}

void connect_manager::on_get_prev_info_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto score = answer.to_int_in(1, 0, MAX_COUNT);
    // A missing, malformed or zero score ends the chain here, so no reward request goes out and no
    // popup appears.
    if (!score || 0 == *score) return;
    const auto league = read_league(answer, 2);
    const auto rank = answer.to_int_in(3, 0, MAX_COUNT);
    if (!league || !rank) return;
    // Stored before the reward request goes out, because the reward handler reads only types and
    // counts from its own answer and takes these three values from the members for its popup.
    prev_score_ = static_cast<std::int32_t>(*score);
    prev_league_ = static_cast<std::int32_t>(*league);
    prev_group_rank_ = static_cast<std::int32_t>(*rank);
    send_receive_reward_msg_req();
}

void connect_manager::send_receive_reward_msg_req() {
    player_request::send(PacketIDManager::PACKET_SURVIVAL_RECEIVE_REWARD_MSG_REQ, player_request::keyed_fields(),
                         to(&connect_manager::on_receive_reward_msg_ans));
}

void connect_manager::on_receive_reward_msg_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto type1 = read_count(answer, 2);
    const auto count1 = read_count(answer, 3);
    // The second reward is read only from an answer of exactly six elements, at positions 4 and 5.
    // With another size it becomes type 0 and count 0, filled values rather than empty ones, so
    // the check below fails only on elements that were really read.
    const bool has_second = REWARD_WITH_SECOND == answer.size();
    const auto type2 = has_second ? read_count(answer, 4) : std::optional<std::uint32_t>(0);
    const auto count2 = has_second ? read_count(answer, 5) : std::optional<std::uint32_t>(0);
    if (!type1 || !count1 || !type2 || !count2) {
        answer_reader::trace_refused(PacketIDManager::PACKET_SURVIVAL_RECEIVE_REWARD_MSG_REQ);
        return;
    }
    game::game_manager::getInstance().show_popup(
        POPUP_SURVIVAL_REWARD,
        rt::payload(rt::payload_record{{"prev_score", prev_score_},
                                       {"prev_league", prev_league_},
                                       {"prev_group_rank", prev_group_rank_},
                                       {"reward1_type", *type1},
                                       {"reward1_count", *count1},
                                       {"reward2_type", *type2},
                                       {"reward2_count", *count2}}));
    // The popup is shown even for two zero counts, but the message list is fetched again only when
    // at least one reward has a count.
    if (0 < *count1 || 0 < *count2) message::connect_manager::getInstance().send_get_message_req();
}

bool connect_manager::send_get_prev_league_req() {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_PREV_LEAGUE_REQ, std::move(fields),
                                to(&connect_manager::on_get_prev_league_ans));
}

void connect_manager::on_get_prev_league_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto current = read_league(answer, 1);
    const auto previous = read_league(answer, 2);
    // League 0 on either side ends the handling without a popup or a new fetch: current 3 with
    // previous 0 stops here.
    if (!current || !previous || 0 == *current || 0 == *previous) return;
    game::game_manager::getInstance().show_popup(
        POPUP_SURVIVAL_SET_LEAGUE, rt::payload(rt::payload_record{{"current_league", *current}, {"prev_league", *previous}}));
    // When the season data has not been asked for, there is nothing held to renew, and a later
    // send_get_info_req fetches the new season anyway.
    if (survival_enum::STATE_GET_INFO_NOT_SEND == state_get_info_packet_) return;
    // A new season: the standing held is last season's.
    state_get_info_packet_ = survival_enum::STATE_GET_INFO_NOT_SEND;
    my_info().reset();
    send_get_friends_score_req(friend_::friend_manager::getInstance().get_installed_friends());
    // Depends on the state having been put back above, as send_get_info_req returns false from the
    // other two states.
    send_get_info_req();
}

bool connect_manager::send_get_end_time_req() {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    if (!player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_END_TIME_REQ, std::move(fields),
                              to(&connect_manager::on_get_end_time_ans)))
        return false;
    // Set only once the request is out. Set before a send that fails, it would stay on with no
    // answer coming to clear it.
    is_asking_end_time_ = true;
    return true;
}

void connect_manager::on_get_end_time_ans(const std::vector<std::string>& in_answer) {
    // Cleared before the answer is judged, so a refused one also ends the wait.
    is_asking_end_time_ = false;
    // The bounds are those of the 32-bit type the minutes are stored in, so the casts below lose
    // nothing. Negative minutes pass and are stored as they are.
    const auto minutes = answer_reader(in_answer).to_int_in(1, INT32_MIN, INT32_MAX);
    if (!minutes) {
        answer_reader::trace_refused(PacketIDManager::PACKET_SURVIVAL_GET_END_TIME_REQ);
        raise(fail_end_time_event{});
        return;
    }
    // Read before the new minutes overwrite it, since the event carries both values.
    const std::int32_t previous = manager().remain_time();
    manager().set_remain_time(static_cast<std::int32_t>(*minutes));
    raise(refresh_remain_time_event{static_cast<std::int32_t>(*minutes), previous});
}

// ---- The season's standing and rankings ----

bool connect_manager::send_get_info_req() {
    if (survival_enum::STATE_GET_INFO_NOT_SEND != state_get_info_packet_) return false;
    if (!did_login()) {
        // No event is raised on this path, so a caller learns of it from the false result together
        // with the state.
        state_get_info_packet_ = survival_enum::STATE_GET_INFO_RECEIVED;
        return false;
    }
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    if (!player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_INFO_REQ, std::move(fields),
                              to(&connect_manager::on_get_info_ans)))
        return false;
    // Reached only after a successful send. A failed one leaves the state at not sent, so the next
    // call may try again.
    state_get_info_packet_ = survival_enum::STATE_GET_INFO_SEND;
    return true;
}

bool connect_manager::send_get_info_again_req() {
    // Turned away while an answer is due, so that two loads of the standing don't run side by
    // side.
    if (survival_enum::STATE_GET_INFO_SEND == state_get_info_packet_) return false;
    // Needed to pass the first check in send_get_info_req. If the send then fails, the state stays
    // at not sent although the earlier standing is still held.
    state_get_info_packet_ = survival_enum::STATE_GET_INFO_NOT_SEND;
    return send_get_info_req();
}

void connect_manager::on_get_info_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto score = read_count(answer, 2);
    const auto best = read_count(answer, 3);
    const auto league = read_league(answer, 4);
    const auto group = read_count(answer, 5);
    const auto total_rank = read_count(answer, 6);
    const auto total_user = read_count(answer, 7);
    if (!score || !best || !league || !group || !total_rank || !total_user) {
        // Nothing taken; a later screen may ask again.
        answer_reader::trace_refused(PacketIDManager::PACKET_SURVIVAL_GET_INFO_REQ);
        // Puts the state back so that it does not stay at sent, where both ways of asking for the
        // standing would be turned away.
        fail_get_info();
        return;
    }
    survival_my_info& info = my_info();
    info.set_score(*score);
    info.set_best_score(*best);
    info.set_league(*league);
    info.set_group(*group);
    info.set_total_rank(*total_rank);
    // A total of 0 is stored as 1, which keeps a zero out of code that would divide by the number
    // of players.
    info.set_total_user(0 == *total_user ? 1 : *total_user);
    // Sent with or without a league. The get-info state doesn't wait for this list; its arrival is
    // told by refresh_world_list_event alone.
    send_get_world_users_req();
    // Without a league there is no group list to wait for, so the load is complete here.
    if (survival_enum::LEAGUE_NONE == *league) {
        state_get_info_packet_ = survival_enum::STATE_GET_INFO_RECEIVED;
        raise(received_get_info_event{});
        return;
    }
    // The state stays at sent for now; on_get_group_users_ans completes the load, or fail_get_info
    // undoes it.
    send_get_group_users_req(*league, *group);
}

// Only a request still waiting fails: a refused group list that merely
// refreshes held data leaves the state at 2.
void connect_manager::fail_get_info() {
    if (survival_enum::STATE_GET_INFO_SEND != state_get_info_packet_) return;
    state_get_info_packet_ = survival_enum::STATE_GET_INFO_NOT_SEND;
    raise(fail_get_info_event{});
}

void connect_manager::send_get_group_users_req(std::uint32_t in_league, std::uint32_t in_group) {
    rt::http_form fields;
    fields.add("league", std::to_string(in_league));
    fields.add("group", std::to_string(in_group));
    player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_GROUP_USERS_REQ, std::move(fields),
                         to(&connect_manager::on_get_group_users_ans));
}

void connect_manager::on_get_group_users_ans(const std::vector<std::string>& in_answer) {
    auto rows = read_ranking(answer_reader(in_answer), PacketIDManager::PACKET_SURVIVAL_GET_GROUP_USERS_REQ);
    if (!rows) {
        // The group ranking held so far is kept, because the lists are emptied only after the
        // answer has been read in full.
        fail_get_info();
        return;
    }
    survival_ranking_manager& lists = rankings();
    lists.reset_data();
    for (score::ranking_info& row : *rows) lists.push_data(std::move(row));
    lists.sort_data();
    // on_set_league_ans also asks for this list, and then the season data may already be held. In
    // that case the answer only refreshes the screens; otherwise it completes the load that
    // on_get_info_ans began.
    if (survival_enum::STATE_GET_INFO_RECEIVED == state_get_info_packet_) {
        raise(refresh_event{});
        return;
    }
    state_get_info_packet_ = survival_enum::STATE_GET_INFO_RECEIVED;
    raise(received_get_info_event{});
}

void connect_manager::send_get_world_users_req() {
    player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_WORLD_USERS_REQ, rt::http_form(),
                         to(&connect_manager::on_get_world_users_ans));
}

void connect_manager::on_get_world_users_ans(const std::vector<std::string>& in_answer) {
    auto rows = read_ranking(answer_reader(in_answer), PacketIDManager::PACKET_SURVIVAL_GET_WORLD_USERS_REQ);
    // A refused world list raises nothing and leaves both the held list and the get-info state as
    // they are.
    if (!rows) return;
    survival_ranking_manager& lists = rankings();
    lists.reset_world_data();
    for (score::ranking_info& row : *rows) lists.push_world_data(std::move(row));
    // Placed after the pushes, since the reset above has emptied the list, and before the sort, so
    // that the order takes in the player's own score.
    lists.update_my_info_world(my_info().score(), false);
    lists.sort_world_data();
    raise(refresh_world_list_event{});
}

// ---- After a survival run ----

bool connect_manager::send_set_league_req(std::uint32_t in_score) {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("score", std::to_string(in_score));
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_SET_LEAGUE_REQ, std::move(fields),
                                to(&connect_manager::on_set_league_ans));
}

void connect_manager::on_set_league_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const std::string result = answer.text(1).value_or("");
    // Tested before the numbers are judged, so an end_league answer that lacks them gets its own
    // popup rather than the general error.
    if (RESULT_END_LEAGUE == result) {
        show_already_end_popup();
        return;
    }
    const auto league = read_league(answer, 2);
    const auto group = read_count(answer, 3);
    const auto total_rank = read_count(answer, 4);
    const auto score = read_count(answer, 5);
    // A missing result element was read as an empty text, so it matches neither result word and
    // ends here.
    if (RESULT_OK != result || !league || !group || !total_rank || !score) {
        Session::getInstance().show_error_popup();
        return;
    }
    survival_my_info& info = my_info();
    info.set_league(*league);
    info.set_group(*group);
    info.set_total_rank(*total_rank);
    info.set_score(*score);
    // The previous league is given as 0, a value the season-change popup does not get, since
    // on_get_prev_league_ans stops on it.
    logic::game::popup_queue::getInstance().push(
        logic::game::popup_queue::TYPE_SURVIVAL_SET_LEAGUE,
        rt::payload(rt::payload_record{{"current_league", *league}, {"prev_league", 0}}));
    // The standing is written before both requests because the world handler puts my_info's score
    // into its list, and the group list has to match the league and group just received.
    send_get_group_users_req(*league, *group);
    send_get_world_users_req();
}

bool connect_manager::send_set_score_req(std::uint32_t in_score) {
    if (!did_login()) {
        // No answer will come without a login, so the score takes the same last step that
        // on_set_score_ans would take.
        offer_score(in_score);
        return true;
    }
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    fields.add("score", std::to_string(in_score));
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_SET_SCORE_REQ, std::move(fields),
                                to(&connect_manager::on_set_score_ans));
}

void connect_manager::on_set_score_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const std::string result = answer.text(1).value_or("");
    if (RESULT_END_LEAGUE == result) {
        show_already_end_popup();
        return;
    }
    const auto total_rank = read_count(answer, 2);
    const auto score = read_count(answer, 3);
    // A failure is silent here, unlike in on_set_league_ans: no popup, no event, and the held rank
    // and score stay.
    if (RESULT_OK != result || !total_rank || !score) return;
    my_info().set_total_rank(*total_rank);
    // The score offered is the one in the answer, which need not equal the one that was sent.
    offer_score(*score);
}

void connect_manager::offer_score(std::uint32_t in_score) {
    // With 500 held, 500 and 620 are written to the standing and the ranking, while 499 changes
    // neither. The event below is raised in all three cases.
    if (in_score >= my_info().score()) {
        my_info().set_score(in_score);
        rankings().update_my_info(in_score, false);
    }
    raise(refresh_event{});
}

void connect_manager::show_already_end_popup() {
    Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_SURVIVAL_ALREADY_END));
}

// ---- Friends ----

bool connect_manager::send_get_friends_score_req(const std::vector<friend_::friend_data>& in_friends) {
    if (!did_login()) {
        // No rows are pushed on this path: whatever the reset leaves is sorted and announced at
        // once.
        rankings().reset_friends_data();
        rankings().sort_friends_data();
        raise(refresh_friend_list_event{});
        return true;
    }
    std::string ids;
    std::size_t taken = 0;
    for (const friend_::friend_data& mate : in_friends) {
        // Friends a and b and the player p give "a|b|p"; with no friends the text is the player's
        // id alone.
        ids += mate.uid() + "|";
        // Counts friends only. The player's id is added after the loop, so the request carries at
        // most 52 ids.
        if (++taken == MAX_FRIEND_IDS) break;
    }
    ids += player_request::uid();
    rt::http_form fields;
    fields.add("ids", ids);
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_FRIENDS_SCORE_REQ, std::move(fields),
                                to(&connect_manager::on_get_friends_score_ans));
}

void connect_manager::on_get_friends_score_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    // The pairs are gathered here first, so a malformed one further on returns before the friend
    // list is emptied.
    std::vector<std::pair<std::string, double>> pairs;
    const std::size_t count = answer.group_count(1, 2);
    for (std::size_t pair = 0; pair < count; ++pair) {
        // Pair 0 sits in elements 1 and 2, pair 1 in elements 3 and 4.
        const auto uid = answer.text(1 + pair * 2);
        const auto points = answer.to_int(2 + pair * 2);
        if (!uid || !points) {
            answer_reader::trace_refused(PacketIDManager::PACKET_SURVIVAL_GET_FRIENDS_SCORE_REQ);
            return;
        }
        if (*points < 0 || *points > MAX_COUNT) continue;
        if (pairs.size() == MAX_LIST_ROWS) break;
        pairs.emplace_back(*uid, static_cast<double>(*points));
    }
    rankings().reset_friends_data();
    survival_ranking_manager& lists = rankings();
    // The answer carries only ids and scores, so the name and picture address are left empty.
    for (const auto& [uid, points] : pairs) lists.push_friend_data(score::ranking_info(uid, "", "", 0, points, 0, true));
    lists.sort_friends_data();
    raise(refresh_friend_list_event{});
}

// ---- Levels ----

bool connect_manager::send_get_level_req(std::function<void()> in_then) {
    // in_then is copied into the callback, not moved, because the branch for a failed send still
    // has to call it.
    const bool sent = player_request::send(PacketIDManager::PACKET_SURVIVAL_GET_LEVEL_REQ, player_request::fields(),
                                           [then = in_then](const std::vector<std::string>& in_answer) {
                                               // Taken in before the continuation runs, so that it
                                               // sees the new levels. It also runs after a refused
                                               // answer and can't assume that the levels changed.
                                               getInstance().on_get_level_ans(in_answer);
                                               if (then) then();
                                           });
    if (!sent && in_then) in_then();
    return sent;
}

game::record_merge::table connect_manager::levels() {
    // One row under key 0 holds both levels by position, so the order, highest opened and then
    // chosen, has to stay.
    return {{0, {static_cast<double>(manager().enable_level()), static_cast<double>(manager().current_level())}}};
}

// A level the tables lack is no record of the player's: the answer is
// refused whole, not held within the levels as the other answers are.
void connect_manager::on_get_level_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto current = answer.to_int_in(1, 1, survival_enum::MAX_LEVEL);
    const auto enable = answer.to_int_in(2, 1, survival_enum::MAX_LEVEL);
    if (!current || !enable) {
        answer_reader::trace_refused(PacketIDManager::PACKET_SURVIVAL_GET_LEVEL_REQ);
        return;
    }
    // Reported only after both levels were accepted; a refused answer returns above without
    // touching the offline record.
    game::offline_changes::took(game::record_family::survival_lv);
    manager().set_enable_level(static_cast<std::uint32_t>(*enable));
    // The chosen level can't exceed the highest opened one: an answer with current 7 and enable 5
    // stores 5.
    manager().set_current_level(static_cast<std::uint32_t>(std::min(*current, *enable)));
    manager().set_did_send_get_packet(true);
}

bool connect_manager::send_set_level_req(std::uint32_t in_level) {
    if (!did_login()) {
        manager().set_current_level(in_level);
        return true;
    }
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_SET_LEVEL_REQ, level_fields(in_level),
                                to(&connect_manager::on_set_level_ans));
}

void connect_manager::on_set_level_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto level = read_level(answer, 2);
    if (RESULT_OK != answer.text(1).value_or("") || !level) {
        // The level popup marks the level that is still chosen.
        manager().raise(survival_manager::refresh_event{});
        return;
    }
    // Held to the levels already opened: an answer naming 9 while 6 is the highest opened chooses
    // 6.
    manager().set_current_level(std::min(*level, manager().enable_level()));
    // The level is read back from the manager, so the popup shows the one actually held, not the
    // one the answer named.
    manager().show_set_level_popup(manager().current_level(), false);
}

bool connect_manager::send_open_level_req(std::uint32_t in_level) {
    rt::http_form fields = level_fields(in_level);
    player_request::add_key(fields);
    return player_request::send(PacketIDManager::PACKET_SURVIVAL_OPEN_LEVEL_REQ, std::move(fields),
                                to(&connect_manager::on_open_level_ans));
}

void connect_manager::on_open_level_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto level = read_level(answer, 2);
    // A refused opening changes nothing and shows nothing to the player, unlike a refused
    // purchase.
    if (RESULT_OK != answer.text(1).value_or("") || !level) return;
    manager().open_level(*level);
}

bool connect_manager::send_buy_level_req(std::uint32_t in_level) {
    // The local purchase comes before the waiting check because it sends no request and so has no
    // answer to wait for.
    if (!did_login()) return manager().buy_level_local(in_level);
    if (is_buying_) return false;
    rt::http_form fields = level_fields(in_level);
    // Kept on every resend: the server books one purchase per key.
    fields.add("unique_str", util::util::make_unique_str());
    if (!player_request::send(PacketIDManager::PACKET_SURVIVAL_BUY_LEVEL_REQ, std::move(fields),
                              to(&connect_manager::on_buy_level_ans)))
        return false;
    // Set after the send succeeded. Set earlier, a failed send would block further purchases until
    // reset.
    is_buying_ = true;
    return true;
}

void connect_manager::on_buy_level_ans(const std::vector<std::string>& in_answer) {
    // Cleared first, so a refused purchase can be tried again.
    is_buying_ = false;
    const answer_reader answer(in_answer);
    const auto level = read_level(answer, 2);
    if (RESULT_OK != answer.text(1).value_or("") || !level) {
        Session::getInstance().show_error_popup();
        // The popup informs the player; the event tells listening screens that the purchase has
        // ended without a new level.
        raise(fail_buy_level_event{});
        return;
    }
    // Only the result and the level are read from this answer, so anything else the purchase
    // changed in the player's data has to come through this request.
    user::user_connect_manager::getInstance().send_my_info_req(USAGE_BUY_LEVEL);
    manager().open_level(*level);
    // The detail popup is closed only on success; a refused purchase returns above and leaves it
    // as it is.
    game::game_manager::getInstance().hide_popup(survival_manager::POPUP_SURVIVAL_LEVEL_DETAIL);
}

}  // namespace logic::survival
