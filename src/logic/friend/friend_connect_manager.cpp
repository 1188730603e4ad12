/*
 * Exchanges the friend list, friend requests, stage progress and heart waiting times with the
 * server. The list answer comes first: it replaces the installed friends and then asks for their
 * stages and hearts, whose answers fill in the records and have the challenge stage refreshed.
 * Accepting a request starts that chain again. The answers carry flat records from element 1 on,
 * and the parsed results go to friend_manager, so apart from the flag for a received stage answer
 * this code stores nothing itself.
 */
#include "logic/friend/friend_connect_manager.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/friend/friend_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/reward/reward_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::friend_ {

namespace {

using network::PacketIDManager;
using user::player_request;

// The uids joined by "|", the first MAX_FRIENDS_COUNT only.
std::string id_list(const std::vector<std::string>& in_uids) {
    std::string ids;
    const std::size_t count = std::min<std::size_t>(in_uids.size(), friend_manager::MAX_FRIENDS_COUNT);
    // The separator goes before each uid except the first, so a, b and c give "a|b|c" and an empty
    // list gives "".
    for (std::size_t i = 0; i < count; ++i) ids += (i ? "|" : "") + in_uids[i];
    return ids;
}

rt::http_form own_uid() {
    rt::http_form fields;
    fields.add("uid", player_request::uid());
    return fields;
}

std::vector<std::string> installed_uids() {
    std::vector<std::string> uids;
    // Copies the uids out, so the result stays valid when the friend list is replaced.
    for (const friend_data& each : friend_manager::getInstance().get_installed_friends()) uids.push_back(each.uid());
    return uids;
}

// Complete records from element 1, at most MAX_LIST_ROWS of them.
std::size_t record_count(const util::answer_reader& in_answer, std::size_t in_fields) {
    // Elements left over at the end do not count: with three fields, eight elements hold two
    // records (1 to 6), and element 7 is ignored.
    return std::min(in_answer.group_count(1, in_fields), util::server_bounds::MAX_LIST_ROWS);
}

bool refuse_at_friend_max() {
    // True means refused, and the player has then already been told; callers just return. The
    // limit itself counts as full, so the last friend that fits is the one that reaches
    // MAX_FRIENDS_COUNT.
    if (friend_manager::getInstance().friends_count() < friend_manager::MAX_FRIENDS_COUNT) return false;
    Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_FRIEND_REQUEST_FAIL_FRIEND_MAX));
    return true;
}

}  // namespace

friend_connect_manager& friend_connect_manager::getInstance() {
    return common_lib::owner::account().get<friend_connect_manager>(
        [] { return std::make_unique<friend_connect_manager>(guard{}); });
}

bool friend_connect_manager::send_friend_get_req() {
    return player_request::send(PacketIDManager::PACKET_FRIEND_GET_REQ, own_uid(),
                                [](const std::vector<std::string>& in_answer) { getInstance().on_friend_get_ans(in_answer); });
}

bool friend_connect_manager::send_get_friends_stage_req(const std::vector<std::string>& in_uids) {
    // With no friends there is nothing to ask, and so no answer and no refresh will follow either.
    if (in_uids.empty()) return false;
    rt::http_form fields;
    fields.add("ids", id_list(in_uids));
    return player_request::send(PacketIDManager::PACKET_GET_FRIENDS_STAGE_REQ, std::move(fields),
                                [](const std::vector<std::string>& in_answer) {
                                    getInstance().on_get_friends_stage_ans(in_answer);
                                });
}

bool friend_connect_manager::send_get_friends_heart_req(const std::vector<std::string>& in_uids) {
    if (in_uids.empty()) return false;
    rt::http_form fields;
    fields.add("ids", id_list(in_uids));
    // Unlike the stage request, this one also names the asking player, by uid and by db_idx.
    fields.add("uid", player_request::uid());
    fields.add("db_idx", player_request::db_idx());
    return player_request::send(PacketIDManager::PACKET_GET_FRIENDS_HEART_REQ, std::move(fields),
                                [](const std::vector<std::string>& in_answer) {
                                    getInstance().on_get_friends_heart_ans(in_answer);
                                });
}

bool friend_connect_manager::send_friend_request_add_req(const std::string& in_uid) {
    if (refuse_at_friend_max()) return false;
    rt::http_form fields;
    // Here "uid" is the player being asked and "sender_uid" the own one. Accepting and denying use
    // them the other way round, with the own player as "uid" and the one who asked as
    // "sender_uid".
    fields.add("uid", in_uid);
    fields.add("sender_uid", player_request::uid());
    return player_request::send(PacketIDManager::PACKET_FRIEND_REQUEST_ADD_REQ, std::move(fields),
                                [](const std::vector<std::string>& in_answer) {
                                    getInstance().on_friend_request_add_ans(in_answer);
                                });
}

bool friend_connect_manager::send_friend_request_get_req() {
    // True although nothing is sent, so the result does not tell a caller that an answer will
    // come.
    if (!Session::getInstance().did_login()) return true;
    return player_request::send(PacketIDManager::PACKET_FRIEND_REQUEST_GET_REQ, own_uid(),
                                [](const std::vector<std::string>& in_answer) {
                                    getInstance().on_friend_request_get_ans(in_answer);
                                });
}

bool friend_connect_manager::send_friend_request_accept_req(const std::string& in_uid, const std::string& in_name) {
    // Accepting adds a friend as well, so the limit is tested before the server is asked.
    if (refuse_at_friend_max()) return false;
    rt::http_form fields = own_uid();
    fields.add("sender_uid", in_uid);
    fields.add("sender_name", in_name);
    return player_request::send(PacketIDManager::PACKET_FRIEND_REQUEST_ACCEPT_REQ, std::move(fields),
                                [in_uid](const std::vector<std::string>& in_answer) {
                                    getInstance().on_friend_request_accept_ans(in_answer, in_uid);
                                });
}

bool friend_connect_manager::send_friend_request_deny_req(const std::string& in_uid) {
    rt::http_form fields = own_uid();
    fields.add("sender_uid", in_uid);
    // No handler is given for the answer, and the local request stays in friend_manager as far as
    // this method goes.
    return player_request::send(PacketIDManager::PACKET_FRIEND_REQUEST_DENY_REQ, std::move(fields));
}

bool friend_connect_manager::send_find_req(const std::string& in_uid) {
    rt::http_form fields;
    fields.add("uid", in_uid);
    return player_request::send(PacketIDManager::PACKET_FIND_USER_REQ, std::move(fields),
                                [](const std::vector<std::string>& in_answer) {
                                    // The answer is handed on unread; whoever listens for
                                    // find_user_event has to check its size and content.
                                    getInstance().raise(find_user_event{in_answer});
                                });
}

bool friend_connect_manager::reset() {
    // Clears the flag alone; the next stage answer sets it again. The friends and requests in
    // friend_manager are not touched.
    did_get_friends_stage_ans_ = false;
    return true;
}

// A body that could not be read is ignored; one that holds only element 0
// empties the list.
void friend_connect_manager::on_friend_get_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    if (answer.is_unreadable()) return;
    std::vector<std::tuple<std::string, std::string, std::uint32_t>> records;
    for (std::size_t group = 0, count = record_count(answer, 3); group < count; ++group) {
        const std::size_t first = 1 + group * 3;
        const auto set = answer.to_int_in(first + 2, 0, UINT32_MAX);
        // One unreadable set number refuses the whole answer. Nothing has been changed up to here,
        // so the former friends stay complete instead of being replaced by part of a list.
        if (!set) {
            util::answer_reader::trace_refused(PacketIDManager::PACKET_FRIEND_GET_REQ);
            return;
        }
        records.emplace_back(*answer.text(first), *answer.text(first + 1), static_cast<std::uint32_t>(*set));
    }
    friend_manager& friends = friend_manager::getInstance();
    friends.reset_installed_friends();
    for (const auto& [uid, name, set] : records) {
        friend_data record(uid, "", "", name, "", "", "", false, true);
        // Starting values for progress, with only the set number known from this answer; the stage
        // answer replaces them for each friend it can read.
        record.set_brief_info(1, 0, set, 0, 0, 0);
        friends.push_installed_user_data(record);
    }
    // Taken from the manager after the refill, so both requests name the friends it really holds.
    // For an empty list both return false and send nothing.
    const std::vector<std::string> uids = installed_uids();
    send_get_friends_stage_req(uids);
    send_get_friends_heart_req(uids);
}

void friend_connect_manager::on_get_friends_stage_ans(const std::vector<std::string>& in_answer) {
    // Set before anything is read: the flag says that an answer came, not that it held usable
    // records.
    did_get_friends_stage_ans_ = true;
    const util::answer_reader answer(in_answer);
    auto& stages = stage_data::info::stage_info_manager::getInstance();
    friend_manager& friends = friend_manager::getInstance();
    for (std::size_t group = 0, count = record_count(answer, 5); group < count; ++group) {
        // A record is uid, level, depth, score and set number, so the first starts at element 1
        // and the second at element 6.
        const std::size_t first = 1 + group * 5;
        const auto level = answer.to_int_in(first + 1, 0, util::server_bounds::MAX_COUNT);
        const auto depth = answer.to_int_in(first + 2, 0, util::server_bounds::MAX_COUNT);
        const auto score = answer.to_real_in(first + 3, 0, util::server_bounds::MAX_COUNT);
        const auto set = answer.to_int_in(first + 4, 0, UINT32_MAX);
        // A record that cannot be read leaves that friend as it was.
        if (!level || !depth || !score || !set) continue;
        const auto l = static_cast<std::uint32_t>(*level);
        const auto d = static_cast<std::uint32_t>(*depth);
        // The friend is shown one level beyond the reported one. For level 7, depth 1 the tries
        // are level 8 depth 1, then level 8 depth 0, then level 7 depth 1 itself, which covers a
        // friend who has no next level in the stage data.
        const stage_data::info::stage_info_data* stage = stages.get_data_using_level(l + 1, d);
        if (!stage) stage = stages.get_data_using_level(l + 1, 0);
        if (!stage) stage = stages.get_data_using_level(l, d);
        // A negative level must be ruled out before the cast below, which would turn it into a
        // huge unsigned number. The friend then keeps the former values.
        if (!stage || stage->level() < 0) continue;
        // Both positions are passed on: the stage found above, and the reported level and depth
        // with the score.
        friends.set_brief_info(*answer.text(first), static_cast<std::uint32_t>(stage->level()), stage->depth(),
                               static_cast<std::uint32_t>(*set), l, d, *score);
    }
    // Raised once after the loop, not per friend, and also when no record could be used.
    friends.dispatch_refresh_challenge_stage();
}

void friend_connect_manager::on_get_friends_heart_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    friend_manager& friends = friend_manager::getInstance();
    for (std::size_t group = 0, count = record_count(answer, 2); group < count; ++group) {
        // Two fields a record: the uid at 1, 3, 5 and so on, the seconds right after it. -1 is the
        // lowest value accepted.
        const auto seconds = answer.to_real_in(2 + group * 2, -1, util::server_bounds::MAX_COUNT);
        if (!seconds) continue;
        friends.set_heart_cooltime(*answer.text(1 + group * 2),
                                   *seconds > friend_manager::SEND_HEART_COOLTIME ? -1 : *seconds);
    }
    // Done after all waits are stored and before the refresh is raised, so that listeners find the
    // waits and the packet time from the same answer.
    friends.refresh_received_heart_packet_time();
    friends.dispatch_refresh_challenge_stage();
}

void friend_connect_manager::on_friend_request_add_ans(const std::vector<std::string>& in_answer) {
    // Without a result code there is nothing to report, so no popup appears.
    if (in_answer.size() < 2) return;
    // A code that is no number is treated as 0, so it goes through the same switch as a real one.
    const std::int64_t code = util::answer_reader(in_answer).to_int(1).value_or(0);
    using lang::lang_enum;
    Session& session = Session::getInstance();
    switch (code) {
        case ADD_SENT: {
            // Sending a request earns gold, so the message list is asked for again and the notice
            // shows ADD_REWARD_GOLD. The other results show an error popup and change nothing.
            message::connect_manager::getInstance().send_get_message_req();
            message::message_manager::getInstance().show_noti_msg(
                message::message_manager::NOTI_TYPE_NORMAL, "", reward::reward_enum::TYPE_GOLD, ADD_REWARD_GOLD,
                lang::text_of(lang_enum::TXT_FRIEND_REQUEST_SEND_OK));
            return;
        }
        case ADD_ALREADY_SENT: session.show_error_popup(lang::text_of(lang_enum::TXT_FRIEND_REQUEST_ALREADY_SEND)); return;
        case ADD_DAY_QUARTER: session.show_error_popup(lang::text_of(lang_enum::TXT_FRIEND_REQUEST_FAIL_DAY_QUARTER)); return;
        case ADD_NOT_ENABLE: session.show_error_popup(lang::text_of(lang_enum::TXT_FRIEND_REQUEST_FAIL_NOT_ENABLE)); return;
        case ADD_FRIEND_MAX: session.show_error_popup(lang::text_of(lang_enum::TXT_FRIEND_REQUEST_FAIL_FRIEND_MAX)); return;
        // Codes not listed above get the session's general error popup.
        default: session.show_error_popup(); return;
    }
}

void friend_connect_manager::on_friend_request_get_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    if (answer.is_unreadable()) return;
    friend_manager& friends = friend_manager::getInstance();
    std::vector<friend_manager::request> requests;
    for (std::size_t group = 0, count = record_count(answer, 3); group < count; ++group) {
        const std::size_t first = 1 + group * 3;
        // -1 is allowed here, unlike in the friend list, which is why the set number is kept
        // signed. An unreadable one drops just this request, not the whole answer.
        const auto set = answer.to_int_in(first + 2, -1, INT32_MAX);
        if (!set) continue;
        // The same player asking twice is one request.
        const std::string uid = *answer.text(first);
        // The first record of a uid wins, with its name and set number; later ones are dropped.
        // The search is linear, over a list bounded by record_count.
        if (std::any_of(requests.begin(), requests.end(), [&uid](const auto& in_r) { return in_r.uid() == uid; }))
            continue;
        requests.emplace_back(uid, *answer.text(first + 1), static_cast<std::int32_t>(*set));
    }
    // The old requests go only after the answer has been read. An answer with no records is valid
    // and leaves the list empty.
    friends.reset_request_vec();
    for (const friend_manager::request& each : requests) friends.push_request_data(&each);
    friends.dispatch_request_data_refresh();
    message::message_manager& box = message::message_manager::getInstance();
    // The number counts different players, after duplicates and unreadable records have been
    // dropped. It is set before total_size is read for the dispatch.
    box.set_friend_request_count_when_login(static_cast<std::uint32_t>(requests.size()));
    box.dispatch_count(box.total_size());
}

void friend_connect_manager::on_friend_request_accept_ans(const std::vector<std::string>& in_answer,
                                                          const std::string& in_uid) {
    // A success needs the code at element 1 and the new friend's name at element 2; a shorter
    // answer is ignored and the request stays.
    if (in_answer.size() < 3) return;
    const util::answer_reader answer(in_answer);
    // An unreadable code is taken as 0. On refusal the request is kept and the friend list is not
    // fetched again.
    if (ACCEPT_OK != answer.to_int(1).value_or(0)) {
        Session::getInstance().show_error_popup(lang::text_of(lang::lang_enum::TXT_FRIEND_REQUEST_FAIL_NOT_ENABLE));
        return;
    }
    // Uses the uid captured when the request was sent, since the answer is read only for its code
    // and the name.
    friend_manager::getInstance().remove_request_data(in_uid, true);
    Session::getInstance().show_error_popup(
        lang::lang_format::fill(lang::text_of(lang::lang_enum::TXT_FRIEND_ACCEPT_OK), {*answer.text(2)}));
    // The new friend is not added by hand: the list is fetched again, and its answer in turn asks
    // for stages and hearts, so the friend gets a complete record like the others.
    send_friend_get_req();
}

}  // namespace logic::friend_
