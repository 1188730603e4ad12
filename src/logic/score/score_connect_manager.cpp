/*
 * Fetches the friends' scores for one stage and turns the answer into a ranking. The request joins
 * the uids into one field; the answer goes through on_get_score_ans, which checks it, builds the
 * rows, makes sure the player is among them and hands the list to score_manager. The player's own
 * score is also passed to stage_info_manager on the way.
 */
#include "logic/score/score_connect_manager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/network/PacketIDManager.h"
#include "logic/score/score_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/player_request.h"
#include "logic/user/user_data.h"
#include "logic/util/answer_reader.h"
#include "logic/util/server_bounds.h"

namespace logic::score {

score_connect_manager& score_connect_manager::getInstance() {
    return common_lib::owner::account().get<score_connect_manager>(
        [] { return std::make_unique<score_connect_manager>(guard{}); });
}

bool score_connect_manager::send_get_score_req(std::uint32_t in_level, std::uint32_t in_depth,
                                               const std::vector<std::string>& in_uids) {
    if (in_uids.empty()) return false;
    std::string ids;
    // The separator goes in front of each uid but the first: "a", "b" and "c" give "a|b|c".
    for (const std::string& uid : in_uids) ids += (ids.empty() ? "" : "|") + uid;
    rt::http_form fields;
    fields.add("ids", ids);
    fields.add("stage", std::to_string(in_level));
    fields.add("stage_depth", std::to_string(in_depth));
    // The callback looks the manager up again when the answer comes, so it holds no pointer to
    // this object.
    user::player_request::send(network::PacketIDManager::PACKET_GET_USER_SCORE_REQ, std::move(fields),
                               [](const std::vector<std::string>& in_answer) { getInstance().on_get_score_ans(in_answer); });
    return true;
}

// The stage first, then (uid, score) pairs. An answer whose stage cannot be
// read changes nothing; a pair whose score is no count is left out, as is
// a uid met before.
void score_connect_manager::on_get_score_ans(const std::vector<std::string>& in_answer) {
    const util::answer_reader answer(in_answer);
    // Level is field 1 and depth field 2; both must be whole before anything is stored, since
    // together they are the key of the list.
    const auto level = answer.to_int_in(1, 0, util::server_bounds::MAX_COUNT);
    const auto depth = answer.to_int_in(2, 0, util::server_bounds::MAX_COUNT);
    if (!level || !depth) {
        util::answer_reader::trace_refused(network::PacketIDManager::PACKET_GET_USER_SCORE_REQ);
        return;
    }
    const auto stage_level = static_cast<std::uint32_t>(*level);
    const auto stage_depth = static_cast<std::uint32_t>(*depth);
    const std::string& me = user::user_data::getInstance().uid();
    std::vector<ranking_data> rows;
    bool has_me = false;
    // Pairs start at field 3, so pair 2 has its uid in field 7 and its score in field 8. The row
    // limit counts accepted rows, so skipped pairs do not use it up.
    for (std::size_t pair = 0, count = answer.group_count(3, 2); pair < count && rows.size() < MAX_ROWS; ++pair) {
        const std::string uid = *answer.text(3 + pair * 2);
        const auto score = answer.to_int_in(4 + pair * 2, 0, std::numeric_limits<std::uint32_t>::max());
        if (!score || uid.empty()) continue;
        // The first score of a uid stands. This check also keeps the player's best score from
        // being set twice by one answer.
        if (std::any_of(rows.begin(), rows.end(), [&uid](const ranking_data& in_row) { return in_row.uid() == uid; }))
            continue;
        rows.emplace_back(uid, static_cast<std::uint32_t>(*score));
        if (uid == me) {
            has_me = true;
            stage_data::info::stage_info_manager::getInstance().set_my_best_score(stage_level, stage_depth,
                                                                                  static_cast<std::uint32_t>(*score));
        }
    }
    // The player always gets a row, with score 0 if the answer had none. When 51 others fill the
    // list, the last one read gives way, so the size stays at 51.
    if (!has_me) {
        if (rows.size() == MAX_ROWS) rows.pop_back();
        rows.emplace_back(me, 0);
    }
    score_manager& scores = score_manager::getInstance();
    // The list is filed before the refresh goes out, because set_data sends none itself and
    // listeners should find the new rows.
    scores.set_data(stage_level, stage_depth, std::move(rows));
    scores.dispatch_refresh();
}

}  // namespace logic::score
