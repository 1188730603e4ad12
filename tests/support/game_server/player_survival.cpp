/*
 * Keeps a survival record per uid and answers each packet by reading or changing it. answer locks
 * the mutex for the whole request and picks the branch by packet name; the private helpers rely on
 * that lock and take none themselves. Scores sent by players feed the ranks and rankings, which
 * are worked out afresh from all records at each request. Levels change through choosing, opening
 * or buying, and only buying touches the player's rubies.
 */
#include "support/game_server/player_survival.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/game_server/kept_figure.h"

namespace kolu_test {

namespace {

// Must match the branches in answer: a name listed here without a branch of its own would end up
// in the level purchase at the bottom.
constexpr const char* PACKETS[] = {
    "survival_get_prev_info_req",    "survival_receive_reward_msg_req", "survival_get_prev_league_req",
    "survival_get_end_time_req",     "survival_get_info_req",           "survival_get_group_users_req",
    "survival_get_world_users_req",  "survival_set_league_req",         "survival_set_score_req",
    "survival_get_friends_score_req", "survival_get_level_req",         "survival_set_level_req",
    "survival_open_level_req",       "survival_buy_level_req",
};
constexpr std::int64_t FIRST_LEAGUE = 5;

// A missing field, text without leading digits or an overflow gives the default. Trailing text is
// ignored, so "12x" reads as 12.
std::int64_t number(const game_server_request& in_request, const char* in_name, std::int64_t in_default = 0) {
    try {
        return std::stoll(in_request.field(in_name).value_or(""));
    } catch (...) {
        return in_default;
    }
}

// The leading "0" is part of every answer: the default minutes left come out as "0|4320".
std::string join(std::initializer_list<std::int64_t> in_values) {
    std::string text = "0";
    for (std::int64_t value : in_values) text += "|" + std::to_string(value);
    return text;
}

}  // namespace

bool player_survival::serves(std::string_view in_packet) {
    return std::find(std::begin(PACKETS), std::end(PACKETS), in_packet) != std::end(PACKETS);
}

// Only fills an empty name on a record that exists; an unknown uid doesn't get a record this way.
void player_survival::know_name(const std::string& in_uid, const std::string& in_nickname) {
    std::lock_guard lock(mutex_);
    auto found = records_.find(in_uid);
    if (found != records_.end() && found->second.name.empty()) found->second.name = in_nickname;
}

void player_survival::set_record(const std::string& in_uid, record in_record) {
    std::lock_guard lock(mutex_);
    records_[in_uid] = std::move(in_record);
}

player_survival::record player_survival::of(const std::string& in_uid) const {
    std::lock_guard lock(mutex_);
    const auto found = records_.find(in_uid);
    return found == records_.end() ? record{} : found->second;
}

void player_survival::set_remain_minutes(std::int64_t in_minutes) {
    std::lock_guard lock(mutex_);
    remain_minutes_ = in_minutes;
}

void player_survival::set_season_ended(bool in_ended) {
    std::lock_guard lock(mutex_);
    season_ended_ = in_ended;
}

void player_survival::set_rankings(rankings in_rankings) {
    std::lock_guard lock(mutex_);
    rankings_ = in_rankings;
}

std::int64_t player_survival::purchases() const {
    std::lock_guard lock(mutex_);
    return purchases_;
}

// Among the players with a score, by score; 0 for a player without one.
std::int64_t player_survival::total_rank(const std::string& in_uid) const {
    const auto mine = records_.find(in_uid);
    if (mine == records_.end() || 0 == mine->second.score) return 0;
    std::int64_t above = 0;
    // Counts strictly higher scores, so equals share a rank: 900, 500 and 500 rank 1, 2 and 2.
    for (const auto& [uid, other] : records_) above += other.score > mine->second.score ? 1 : 0;
    return above + 1;
}

std::string player_survival::ranking_records(std::int64_t in_league, std::int64_t in_group, bool in_whole_world) const {
    // The rows point into records_, which is sound only while the caller holds the mutex.
    std::vector<std::pair<std::string, const record*>> rows;
    for (const auto& [uid, player] : records_)
        if (in_whole_world ? 0 < player.score : player.league == in_league && player.group == in_group)
            rows.emplace_back(uid, &player);
    // Equal scores stay in uid order, the map's own, so the answer is the same on every run.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& in_a, const auto& in_b) { return in_a.second->score > in_b.second->score; });
    std::string text = "0";
    bool spoiled = false;
    for (const auto& [uid, player] : rows) {
        // Only the printed score is changed; tied rows keep the order of their real scores.
        std::string score = std::to_string(rankings::tied == rankings_ ? 1000 : player->score);
        // Spoils the top row alone, so the rows after it are still well formed.
        if (rankings::malformed == rankings_ && !spoiled) {
            score = "12x";
            spoiled = true;
        }
        text += "|" + uid + "|" + score + "|" + std::to_string(player->full_set) + "|" +
                (player->name.empty() ? uid : player->name) + "||1";
    }
    if (rankings::long_list == rankings_)
        for (std::int64_t extra = 0; extra < LONG_EXTRA_ROWS; ++extra)
            text += "|crowd" + std::to_string(extra) + "|" + std::to_string(1 + extra % 50) + "|0|crowd||0";
    return text;
}

std::string player_survival::buy_level(record& io_record, std::int64_t in_level, player_progress* io_progress) {
    if (in_level < 2 || in_level > LAST_LEVEL || !io_progress) return "0|fail";
    // Comes before the payment, so a resent purchase costs nothing. It leaves the chosen level
    // alone.
    if (in_level <= io_record.enable_level) return "0|ok|" + std::to_string(in_level);
    // Pays for each level in between: going from 3 to 5 costs 2 * 150 = 300 rubies.
    const std::int64_t price = (in_level - io_record.enable_level) * LEVEL_PRICE;
    if (!pay(io_progress->ruby, price)) return "0|fail";
    io_record.enable_level = io_record.current_level = in_level;
    ++purchases_;
    return "0|ok|" + std::to_string(in_level);
}

std::string player_survival::answer(const game_server_request& in_request, player_progress* io_progress) {
    // Held until the answer is built. Calling of or purchases from here would lock the same mutex
    // twice.
    std::lock_guard lock(mutex_);
    const std::string& packet = in_request.packet;
    if ("survival_get_end_time_req" == packet) return join({remain_minutes_});
    if ("survival_get_group_users_req" == packet)
        return ranking_records(number(in_request, "league"), number(in_request, "group"), false);
    if ("survival_get_world_users_req" == packet) return ranking_records(0, 0, true);
    const std::string uid = in_request.field("uid").value_or("");
    // Creates a default record for a uid not seen before. The reference stays valid because map
    // entries don't move when others are added.
    record& mine = records_[uid];
    if ("survival_get_prev_info_req" == packet)
        return join({mine.prev_score, mine.prev_league, mine.prev_group_rank});
    if ("survival_receive_reward_msg_req" == packet) {
        // The first reward is written even at count 0. Reading it clears nothing, so asking again
        // gives the same answer.
        std::string text = "0|ok|" + std::to_string(mine.reward1_type) + "|" + std::to_string(mine.reward1_count);
        if (0 < mine.reward2_count)
            text += "|" + std::to_string(mine.reward2_type) + "|" + std::to_string(mine.reward2_count);
        return text;
    }
    if ("survival_get_prev_league_req" == packet) return join({mine.league, mine.prev_league});
    if ("survival_get_info_req" == packet) {
        std::int64_t users = 0;
        for (const auto& [other_uid, other] : records_) users += 0 < other.score ? 1 : 0;
        return "0|ok|" + std::to_string(mine.score) + "|" + std::to_string(mine.best_score) + "|" +
               std::to_string(mine.league) + "|" + std::to_string(mine.group) + "|" +
               std::to_string(total_rank(uid)) + "|" + std::to_string(users);
    }
    if ("survival_set_league_req" == packet || "survival_set_score_req" == packet) {
        // Refused before anything is stored, so a late score changes neither the season's score
        // nor the best.
        if (season_ended_) return "0|end_league";
        const std::int64_t score = number(in_request, "score");
        // Scores only go up: with 800 kept, a 500 changes nothing, and neither does a missing
        // score, which reads as 0.
        mine.score = std::max(mine.score, score);
        mine.best_score = std::max(mine.best_score, score);
        if ("survival_set_score_req" == packet)
            return "0|ok|" + std::to_string(total_rank(uid)) + "|" + std::to_string(mine.score);
        // League 0 means not placed yet. A player already placed keeps league and group, and only
        // the score counts.
        if (0 == mine.league) {
            mine.league = FIRST_LEAGUE;
            mine.group = 1;
        }
        return "0|ok|" + std::to_string(mine.league) + "|" + std::to_string(mine.group) + "|" +
               std::to_string(total_rank(uid)) + "|" + std::to_string(mine.score);
    }
    if ("survival_get_friends_score_req" == packet) {
        std::string text = "0";
        const std::string ids = in_request.field("ids").value_or("");
        std::size_t start = 0;
        // Splits the ids at each "|" and answers in the order asked, leaving unknown ids out.
        // After the last piece, start lands past the end and stops the loop.
        while (start <= ids.size()) {
            const std::size_t end = std::min(ids.find('|', start), ids.size());
            const std::string id = ids.substr(start, end - start);
            const auto found = records_.find(id);
            if (found != records_.end()) text += "|" + id + "|" + std::to_string(found->second.score);
            start = end + 1;
        }
        return text;
    }
    if ("survival_get_level_req" == packet) return join({mine.current_level, mine.enable_level});
    const std::int64_t level = number(in_request, "level");
    if ("survival_set_level_req" == packet) {
        // A missing level reads as 0 and is refused here, as in the two branches below.
        if (level < 1 || level > mine.enable_level) return "0|fail";
        mine.current_level = level;
        return "0|ok|" + std::to_string(level);
    }
    if ("survival_open_level_req" == packet) {
        if (level < 1 || level > LAST_LEVEL) return "0|fail";
        // Opens without charge and never closes a level: opening 3 with 6 open keeps 6 open and
        // chooses 3.
        mine.enable_level = std::max(mine.enable_level, level);
        mine.current_level = level;
        return "0|ok|" + std::to_string(level);
    }
    // survival_buy_level_req
    return buy_level(mine, level, io_progress);
}

}  // namespace kolu_test
