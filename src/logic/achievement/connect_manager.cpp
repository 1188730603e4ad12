/*
 * Carries achievement progress to and from the server, with each request's answer handled by its
 * own method here. A get replaces the whole local map, an update sends an increment and receives
 * the total, and a take moves the entry on only after the server has accepted it. Answers are
 * checked before they change any progress. progress and by_level translate levels for offline
 * changes, where "all done" must compare as the highest level and not as -1.
 */
#include "logic/achievement/connect_manager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/save_data.h"
#include "logic/achievement/take_hold.h"
#include "logic/game/counted_request.h"
#include "logic/game/offline_changes.h"
#include "logic/message/connect_manager.h"
#include "logic/message/message_manager.h"
#include "logic/network/PacketIDManager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::achievement {

namespace {

using network::PacketIDManager;
using user::player_request;
using util::answer_reader;

// Levels in the order they are reached: "all done" is past every level.
constexpr double ALL_DONE_RANK = 1.0e9;
// As a plain number -1 would sort below level 0, so a finished achievement would look like the
// least advanced. Level 3 ranks as 3, "all done" as 1.0e9; by_level turns the latter back.
double rank_of(std::int32_t in_level) {
    return achievement_enum::LEVEL_COMPLETE_ALL == in_level ? ALL_DONE_RANK : static_cast<double>(in_level);
}

}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::account().get<connect_manager>([] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::send_get_req(std::function<void()> in_then) {
    if (!Session::getInstance().did_login()) {
        // The continuation also runs offline, so a caller can chain its next step without knowing
        // the login state. The test is needed because calling an empty std::function throws.
        if (in_then) in_then();
        return false;
    }
    // The continuation runs after on_get_ans has returned, also when that refused the answer and
    // kept the old progress.
    game::counted_request::send_basic(PacketIDManager::PACKET_ACHIEVEMENT_GET_REQ, player_request::fields(),
                                      [then = std::move(in_then)](const std::vector<std::string>& in_answer) {
                                          getInstance().on_get_ans(in_answer);
                                          if (then) then();
                                      });
    return true;
}

game::record_merge::table connect_manager::progress() {
    // Entries with nothing reached are left out: level 0 with value 0 is skipped, level 0 with
    // value 1 is listed, and "all done" is listed whatever its value.
    game::record_merge::table reached;
    for (const auto& [index, entry] : achievement_info_manager::getInstance().data())
        if (0 <= index && (0 != entry.level() || 1 <= entry.current_value()))
            reached[index] = {rank_of(entry.level()), entry.current_value()};
    return reached;
}

game::record_merge::json connect_manager::by_level(const game::record_merge::json& in_change) {
    // Works on a copy, the argument stays unchanged. The level is the first element of a row, as
    // progress writes it: [1.0e9, 50] becomes [-1, 50]. Rows of another shape pass through as they
    // are.
    game::record_merge::json named = in_change;
    if (!named.is_object()) return named;
    for (auto& [key, row] : named.items())
        if (row.is_array() && !row.empty() && row[0].is_number() && ALL_DONE_RANK <= row[0].get<double>())
            row[0] = achievement_enum::LEVEL_COMPLETE_ALL;
    return named;
}

// Flat (index, level, value) triples after the header, read whole: a
// triple cut short, a value that is no 32-bit number, an achievement twice
// with other figures or a body that could not be read leaves the progress
// as it was.
void connect_manager::on_get_ans(const std::vector<std::string>& in_answer) {
    constexpr answer_reader::column INT32{INT32_MIN, INT32_MAX};
    const auto triples = answer_reader(in_answer).records<3>({{INT32, INT32, INT32}}, 1,
                                                             PacketIDManager::PACKET_ACHIEVEMENT_GET_REQ);
    if (!triples) return;
    // A level below "all done" or a negative progress is no record: the
    // answer is refused whole. Rows of achievements the table does not know
    // are dropped, so the store holds at most one row per achievement.
    std::vector<std::array<std::int64_t, 3>> known;
    for (const auto& row : *triples) {
        const auto& [index, level, value] = row;
        if (achievement_enum::LEVEL_COMPLETE_ALL > level || 0 > value) {
            answer_reader::trace_refused(PacketIDManager::PACKET_ACHIEVEMENT_GET_REQ);
            return;
        }
        if (local_data::getInstance().get_data_using_index(static_cast<std::int32_t>(index))) known.push_back(row);
    }
    // Reached only once every row has passed, so a refused answer triggers neither this call nor
    // the replacement below. An answer with no known rows still gets here and empties the
    // progress.
    game::offline_changes::took(game::record_family::achievement);
    achievement_info_manager::getInstance().load_from_server(known);
    // Raised after the replacement, so that listeners read the new progress.
    achievement_manager::getInstance().dispatch_refresh();
}

bool connect_manager::send_update_req(std::int32_t in_index, double in_value) {
    if (!Session::getInstance().did_login()) return false;
    rt::http_form fields = player_request::fields();
    fields.add("idx", std::to_string(in_index));
    // The value goes out as a whole 32-bit number, the type in which a run's reservations are
    // held.
    fields.add("value", std::to_string(static_cast<std::int32_t>(in_value)));
    player_request::add_key(fields);
    player_request::send(PacketIDManager::PACKET_ACHIEVEMENT_UPDATE_REQ, std::move(fields),
                         [](const std::vector<std::string>& in_answer) { getInstance().on_update_ans(in_answer); });
    return true;
}

void connect_manager::on_update_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto result = answer.to_int(1);
    const auto total = answer.to_real_in(2, 0, util::server_bounds::MAX_COUNT);
    const auto index = answer.to_int_in(3, 0, INT32_MAX);
    // An unreadable or refused answer is dropped without a popup: the count was already saved
    // locally before the request went out.
    if (!result || RESULT_OK != *result || !total || !index) return;
    // The answer holds the whole total and not an increment: 15 means 15 in all, not 15 more. The
    // last argument asks for the alarm check.
    achievement_info_manager::getInstance().set_value(static_cast<std::int32_t>(*index), *total, true);
}

bool connect_manager::send_take_req(std::int32_t in_index) {
    if (!Session::getInstance().did_login()) return false;
    rt::http_form fields = player_request::keyed_fields();
    fields.add("idx", std::to_string(in_index));
    // When the hold refuses, its false travels back through achievement_info_manager::take_reward,
    // so the caller can tell that no request went out.
    return take_hold::getInstance().send(
        PacketIDManager::PACKET_ACHIEVEMENT_TAKE_REQ, std::move(fields),
        [](const std::vector<std::string>& in_answer) { getInstance().on_take_ans(in_answer); });
}

void connect_manager::on_take_ans(const std::vector<std::string>& in_answer) {
    const answer_reader answer(in_answer);
    const auto result = answer.to_int(1);
    using util::server_bounds::MAX_COUNT;
    // Two pairs of type and count at positions 2 to 5, then the achievement index at 6. The lower
    // bound of -1 lets "no reward" through as a readable value, while an empty optional stands for
    // a field that could not be read.
    const std::array rewards{std::pair{answer.to_int_in(2, NO_REWARD, INT32_MAX), answer.to_int_in(3, NO_REWARD, MAX_COUNT)},
                             std::pair{answer.to_int_in(4, NO_REWARD, INT32_MAX), answer.to_int_in(5, NO_REWARD, MAX_COUNT)}};
    const auto index = answer.to_int_in(6, 0, INT32_MAX);
    // Every optional is tested here, which is what allows them to be dereferenced below. Unlike an
    // update, a failed take is shown to the player, who asked for it.
    if (!result || RESULT_OK != *result || !index || !rewards[0].first || !rewards[0].second || !rewards[1].first ||
        !rewards[1].second) {
        Session::getInstance().show_error_popup();
        return;
    }
    achievement_info_data* entry = achievement_info_manager::getInstance().get_info(static_cast<std::int32_t>(*index));
    // The progress may have been reset or replaced while the request was out, and then there is no
    // entry to move on.
    if (!entry) return;
    // Called on the entry itself: the manager's take_reward would see the login and send another
    // request.
    entry->take_reward();
    save_data::getInstance().save();
    // The type alone decides whether a message is shown: 3, 50, -1, -1 gives one message, for type
    // 3 with count 50.
    for (const auto& [type, count] : rewards)
        if (NO_REWARD != *type)
            message::message_manager::getInstance().show_take_reward_msg(static_cast<std::uint32_t>(*type), *count,
                                                                         false, "");
    message::connect_manager::getInstance().send_get_message_req();
}

}  // namespace logic::achievement
