/*
 * Answers two ranking requests from the list of players the caller passes in: the scores of asked
 * uids on one stage, and a row for each player with the furthest cleared level. Both read the best
 * scores from the players' progress and pass them through shaped. The shape knob then appends
 * extra or broken rows after the real ones.
 */
#include "support/game_server/player_ranking.h"

namespace kolu_test {

namespace {
std::int64_t number(const std::string& in_text) {
    try {
        return std::stoll(in_text);
    } catch (...) {
        return 0;
    }
}

// Empty parts are dropped, so "a||b|" gives a and b. After a closing bar start equals the size,
// which substr still accepts and answers with an empty string.
std::vector<std::string> split_ids(const std::string& in_ids) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (start <= in_ids.size()) {
        const std::size_t bar = in_ids.find('|', start);
        std::string id = in_ids.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        if (!id.empty()) ids.push_back(std::move(id));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return ids;
}

// The pointer leads into the caller's vector and holds only while that vector is unchanged.
const player_ranking::ranked_player* find(const std::vector<player_ranking::ranked_player>& in_players,
                                          const std::string& in_uid) {
    for (const auto& each : in_players)
        if (each.uid == in_uid) return &each;
    return nullptr;
}

// Every stage has depth 0 on this server.
std::int64_t best_on(const player_progress& in_progress, std::int64_t in_level) {
    const auto it = in_progress.stages.find(in_level);
    return it == in_progress.stages.end() ? 0 : it->second.score;
}

// A stage kept with 0 stars is not cleared: with 3 stars on level 1, 1 on level 2 and 0 on level 3
// the result is 2. Without a clear it is 0.
std::int64_t last_cleared(const player_progress& in_progress) {
    std::int64_t level = 0;
    for (const auto& [stage_lv, result] : in_progress.stages)
        if (0 < result.star) level = std::max(level, stage_lv);
    return level;
}
}  // namespace

bool player_ranking::serves(std::string_view in_packet) {
    return in_packet == "get_user_score_req" || in_packet == "stage_get_world_users_req";
}

std::string player_ranking::answer_for(const game_server_request& in_request,
                                       const std::vector<ranked_player>& in_players) const {
    if (in_request.packet == "get_user_score_req") return scores(in_request, in_players);
    return world_users(in_players);
}

// The stage echoed, then (uid, best score) of each asked uid the server knows.
std::string player_ranking::scores(const game_server_request& in_request,
                                   const std::vector<ranked_player>& in_players) const {
    const std::string stage = in_request.field("stage").value_or("0");
    std::string text = "0|" + stage + "|" + in_request.field("stage_depth").value_or("0");
    const std::vector<std::string> ids = split_ids(in_request.field("ids").value_or(""));
    // An unknown uid is left out, so the answer can hold fewer pairs than were asked. A known
    // player without a result on the stage still gets a pair, from a best score of 0.
    for (const std::string& uid : ids)
        if (const ranked_player* who = find(in_players, uid))
            text += "|" + uid + "|" + std::to_string(shaped(best_on(*who->progress, number(stage))));
    if (shape::long_list == shape_)
        for (int i = 0; i < LONG_EXTRA_ROWS; ++i) text += "|stranger" + std::to_string(i) + "|" + std::to_string(i + 1);
    // The added pairs have a score that is no number, a negative one, a second score for the first
    // asked uid, and at the end a uid with no score.
    if (shape::malformed == shape_) {
        text += "|broken|many|negative|-5";
        if (!ids.empty()) text += "|" + ids.front() + "|999999";
        text += "|tail";
    }
    return text;
}

// (uid, furthest cleared level, its score, name, worn set) of every player.
std::string player_ranking::world_users(const std::vector<ranked_player>& in_players) const {
    std::string text = "0";
    for (const ranked_player& who : in_players) {
        // The score belongs to this level, not to the player's highest score on some other stage.
        const std::int64_t level = last_cleared(*who.progress);
        text += "|" + who.uid + "|" + std::to_string(level) + "|" +
                std::to_string(shaped(best_on(*who.progress, level))) + "|" + who.name + "|" + who.full_set;
    }
    if (shape::long_list == shape_)
        for (int i = 0; i < LONG_EXTRA_ROWS * 3; ++i)
            text += "|stranger" + std::to_string(i) + "|1|" + std::to_string(i) + "|stranger|0";
    // Rows here have five elements: the first added one has a level that is no number, the second
    // a negative level, and the last stops after two elements.
    if (shape::malformed == shape_) text += "|broken|x|1|broken|0|negative|-2|1|negative|0|tail|3";
    return text;
}

}  // namespace kolu_test
