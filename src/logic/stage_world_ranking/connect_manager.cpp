/*
 * Requests the world ranking and turns the flat list of answer strings into sorted ranking rows.
 * The request's callback passes the answer to on_get_users_ans, which empties the ranking manager,
 * pushes the valid rows, sorts them and only then raises the event, so listeners see a finished
 * list.
 */
#include "logic/stage_world_ranking/connect_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/network/PacketIDManager.h"
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"
#include "logic/user/player_request.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::stage_world_ranking {

namespace {
constexpr std::size_t FIELDS = 5;
}  // namespace

connect_manager& connect_manager::getInstance() {
    return common_lib::owner::application().get<connect_manager>(
        [] { return std::make_unique<connect_manager>(guard{}); });
}

bool connect_manager::get_users_req() {
    rt::http_form fields;
    fields.add("db_idx", user::player_request::db_idx());
    user::player_request::send(network::PacketIDManager::PACKET_STAGE_GET_WORLD_USERS_REQ, std::move(fields),
                               [](const std::vector<std::string>& in_answer) { getInstance().on_get_users_ans(in_answer); });
    return true;
}

// Records of (uid, stage level, score, name, full set). A record with a
// number that cannot be read, or out of range, is left out; the rest are
// kept in answer order and sorted.
void connect_manager::on_get_users_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    // Leaving before the reset keeps the previous list in place, and no event is raised.
    if (answer.is_unreadable()) return;
    stage_world_ranking_manager& ranking = stage_world_ranking_manager::getInstance();
    ranking.reset_data();
    // The cut is made before the rows are checked, so a row left out below still uses up one of
    // the places.
    const std::size_t count = std::min(answer.group_count(1, FIELDS), MAX_ROWS);
    for (std::size_t record = 0; record < count; ++record) {
        // Element 0 comes before the records. Record 2 starts at 1 + 2 * 5 = 11, with its uid at
        // 11, level at 12, score at 13, name at 14 and set at 15.
        const std::size_t first = 1 + record * FIELDS;
        const auto level = answer.to_int_in(first + 1, 0, util::server_bounds::MAX_COUNT);
        const auto score = answer.to_real_in(first + 2, 0, static_cast<double>(util::server_bounds::MAX_COUNT));
        // The upper bound is the largest unsigned 32-bit value, so the cast below cannot change
        // the number.
        const auto set = answer.to_int_in(first + 4, 0, std::numeric_limits<std::uint32_t>::max());
        // This tests whether a value was read, not whether it is zero: a level or score of 0 is
        // kept.
        if (!level || !score || !set) continue;
        ranking.push_data(ranking_stage_info(*answer.text(first), *answer.text(first + 3), "", 0, *score,
                                             static_cast<std::uint32_t>(*set), false,
                                             static_cast<std::int32_t>(*level)));
    }
    ranking.sort_data();
    raise(received_user_list_event{});
}

rt::subscription connect_manager::listen_received_user_list(std::function<void()> in_fn) {
    return on<received_user_list_event>([fn = std::move(in_fn)](const received_user_list_event&) { fn(); });
}

}  // namespace logic::stage_world_ranking
