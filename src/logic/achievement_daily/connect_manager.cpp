/*
 * Exchanges the daily goals with the server while the player is logged in. An expiry check leads
 * to a request for the whole day, whose answer replaces the local entries and raises the refresh
 * event. Counted increments go out singly and come back as totals, and takes run under the hold
 * shared with the normal achievements. Each answer is checked in full before it changes an entry;
 * field 0 is the header, so reading starts at 1.
 */
#include "logic/achievement_daily/connect_manager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/achievement/take_hold.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/achievement_daily/local_data.h"
#include "logic/achievement_daily/save_data.h"
#include "logic/game/counted_request.h"
#include "logic/game/offline_changes.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::achievement_daily {

namespace {

using network::PacketIDManager;
using user::player_request;
using util::answer_reader;
using util::server_bounds::MAX_COUNT;

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

// True means that the request was handed over; whether the day has turned is known only in
// on_check_expire_time_ans.
bool connect_manager::send_check_expire_time_req() {
    if (!Session::getInstance().did_login()) return false;
    game::counted_request::send_basic(
        PacketIDManager::PACKET_ACHIEVEMENT_DAILY_CHECK_EXPIRE_TIME_REQ, player_request::fields(),
        [](const std::vector<std::string>& in_answer) { getInstance().on_check_expire_time_ans(in_answer); });
    return true;
}

// The day's progress is asked for whatever the answer says.
void connect_manager::on_check_expire_time_ans(const std::vector<std::string>& in_answer) {
    send_get_req();
    const answer_reader answer(in_answer);
    const auto turned = answer.to_int(1);
    // Only the refresh time moves here. The old entries stay until the answer to the request above
    // replaces them.
    if (turned && DAY_TURNED == *turned) achievement_daily_manager::getInstance().set_new_time();
}

// in_then runs in both cases: at once when logged out, otherwise after on_get_ans, even if that
// refused the answer. A caller waiting on it is therefore not left hanging by a bad body.
bool connect_manager::send_get_req(std::function<void()> in_then) {
    if (!Session::getInstance().did_login()) {
        if (in_then) in_then();
        return false;
    }
    game::counted_request::send_basic(PacketIDManager::PACKET_ACHIEVEMENT_DAILY_GET_REQ, player_request::fields(),
                                      [then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                                          getInstance().on_get_ans(in_answer);
                                          if (then) then();
                                      });
    return true;
}

// Flat (index, value, reward received) triples after the header, read
// whole: a triple cut short, a value that is no 32-bit number, a negative
// progress or a goal twice with other figures leaves the day as it was, and
// the player is told. Rows of goals the table does not know are dropped, so
// the store holds at most one row per goal, however long the answer.
void connect_manager::on_get_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    // A body that could not be read tells nothing, not even of a fault.
    if (answer.is_unreadable()) {
        answer_reader::trace_refused(PacketIDManager::PACKET_ACHIEVEMENT_DAILY_GET_REQ, "the body could not be read");
        return;
    }
    // All three columns are held to 32 bits, so the narrowing casts further on lose nothing.
    constexpr answer_reader::column INT32{INT32_MIN, INT32_MAX};
    // Fields "0", "3", "0", "1", "5", "1" after the header become (0, 3, 0) and (1, 5, 1): goal 0
    // at 3 with its reward not received, goal 1 at 5 with it received.
    const auto triples =
        answer.records<3>({{INT32, INT32, INT32}}, 1, PacketIDManager::PACKET_ACHIEVEMENT_DAILY_GET_REQ);
    const auto refused = [](const std::array<std::int64_t, 3>& in_row) { return 0 > in_row[1]; };
    // The null test must come first, as the row check dereferences triples.
    if (!triples || std::any_of(triples->begin(), triples->end(), refused)) {
        if (triples) answer_reader::trace_refused(PacketIDManager::PACKET_ACHIEVEMENT_DAILY_GET_REQ);
        Session::getInstance().show_error_popup();
        return;
    }
    // Reached only by an accepted answer, so a refused one is not noted as taken over.
    game::offline_changes::took(game::record_family::achievement_daily);
    std::vector<std::array<std::int64_t, 3>> known;
    for (const auto& [index, value, received] : *triples)
        if (local_data::getInstance().get_data_using_index(static_cast<std::int32_t>(index)))
            known.push_back({index, value, 1 == received ? 1 : 0});
    // Replaced before the event is raised, so listeners that read the entries find the server's
    // day.
    achievement_daily_info_manager::getInstance().load_from_server(known);
    achievement_daily_manager::getInstance().dispatch_refresh();
}

// in_value is the amount just added. The caller has already counted and saved it, so a false
// return when logged out loses nothing locally.
bool connect_manager::send_update_req(std::int32_t in_index, std::int32_t in_value) {
    if (!Session::getInstance().did_login()) return false;
    rt::http_form fields = player_request::fields();
    fields.add("idx", std::to_string(in_index));
    fields.add("value", std::to_string(in_value));
    player_request::add_key(fields);
    player_request::send(PacketIDManager::PACKET_ACHIEVEMENT_DAILY_UPDATE_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_update_ans(in_answer); });
    return true;
}

// Expects result, total and index in fields 1 to 3. An answer that fails the checks is dropped
// silently and the local count stands; a total of 0 passes them but set_value ignores it.
void connect_manager::on_update_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto result = answer.to_int(1);
    const auto value = answer.to_int_in(2, 0, MAX_COUNT);
    const auto index = answer.to_int_in(3, 0, INT32_MAX);
    if (!result || RESULT_OK != *result || !value || !index) return;
    achievement_daily_info_manager::getInstance().set_value(static_cast<std::int32_t>(*index),
                                                            static_cast<std::int32_t>(*value));
}

// Also false while another take, normal or daily, is still held.
bool connect_manager::send_take_req(std::int32_t in_index) {
    if (!Session::getInstance().did_login()) return false;
    rt::http_form fields = player_request::keyed_fields();
    fields.add("idx", std::to_string(in_index));
    return achievement::take_hold::getInstance().send(
        PacketIDManager::PACKET_ACHIEVEMENT_DAILY_TAKE_REQ, std::move(fields),
        [](const std::vector<std::string>& in_answer) { getInstance().on_take_ans(in_answer); });
}

void connect_manager::on_take_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto result = answer.to_int(1);
    // The lower bound of -1 lets an answer without a reward to show pass as valid; such a type
    // still marks the goal taken but skips the message below.
    const auto type = answer.to_int_in(2, -1, INT32_MAX);
    const auto count = answer.to_int_in(3, -1, MAX_COUNT);
    const auto index = answer.to_int_in(4, 0, INT32_MAX);
    // The entry is left complete on a failure, so the player can try again; the hold was already
    // released before this method ran.
    if (!result || RESULT_OK != *result || !type || !count || !index) {
        Session::getInstance().show_error_popup();
        return;
    }
    achievement_daily_info* entry =
        achievement_daily_info_manager::getInstance().get_info(static_cast<std::int32_t>(*index));
    // The entry can be gone by now, for example after a reset while the request was in flight.
    if (!entry) return;
    // Marks the goal taken and raises the event, but does not write the store, hence the save that
    // follows.
    entry->take_reward();
    save_data::getInstance().save();
    if (0 <= *type)
        message::message_manager::getInstance().show_take_reward_msg(static_cast<std::uint32_t>(*type), *count, false,
                                                                     "");
    // Asks for the message list again once the take has been recorded.
    message::connect_manager::getInstance().send_get_message_req();
}

}  // namespace logic::achievement_daily
