#pragma once
// Survival mode as a game server keeps it: the season (its minutes left and
// whether it has ended), and per player by uid the season score, best score,
// league and group, the chosen and opened levels and the last season's
// result with its reward. It answers the survival packets from that record:
// the standing with the total rank among the players who scored, the group
// and world rankings, friends' scores, the first placement (league D, group
// 1) and later scores, the level choice, opening and purchase (charged in
// rubies from the player's progress, once: a level already open is answered
// "ok" and charges nothing, so a resent purchase pays once) and the
// previous season's info, reward and league. An offline change's levels
// reach the record through player_changes.
//
// A knob makes the rankings long, tied or malformed.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

class player_survival {
public:
    struct record {
        std::string name{};
        std::int64_t full_set = 0;
        std::int64_t score = 0;
        std::int64_t best_score = 0;
        std::int64_t league = 0;
        std::int64_t group = 0;
        std::int64_t current_level = 1;
        std::int64_t enable_level = 1;
        // Last season; a prev_score of 0 means none.
        std::int64_t prev_score = 0;
        std::int64_t prev_league = 0;
        std::int64_t prev_group_rank = 0;
        std::int64_t reward1_type = 1;
        std::int64_t reward1_count = 0;
        // A second reward of count 0 is left out of the answer.
        std::int64_t reward2_type = 0;
        std::int64_t reward2_count = 0;
    };
    enum class rankings {
        plain,
        // 700 extra players after the real ones.
        long_list,
        // Every player answered with the same score.
        tied,
        // One score that is no number.
        malformed,
    };
    // Rubies per level bought, as the game's catalogue prices them.
    static constexpr std::int64_t LEVEL_PRICE = 150;
    // The highest level there is.
    static constexpr std::int64_t LAST_LEVEL = 8;
    static constexpr std::int64_t LONG_EXTRA_ROWS = 700;

    static bool serves(std::string_view in_packet);
    // The answer; io_progress (null for an unknown player) pays purchases.
    std::string answer(const game_server_request& in_request, player_progress* io_progress);

    void set_record(const std::string& in_uid, record in_record);
    // The player's nickname on their rows, as the server's account knows it
    // (a record given a name of its own keeps it).
    void know_name(const std::string& in_uid, const std::string& in_nickname);
    record of(const std::string& in_uid) const;
    void set_remain_minutes(std::int64_t in_minutes);
    void set_season_ended(bool in_ended);
    void set_rankings(rankings in_rankings);
    // Level purchases charged so far, by everyone.
    std::int64_t purchases() const;

private:
    std::string ranking_records(std::int64_t in_league, std::int64_t in_group, bool in_whole_world) const;
    std::int64_t total_rank(const std::string& in_uid) const;
    std::string buy_level(record& io_record, std::int64_t in_level, player_progress* io_progress);

    mutable std::mutex mutex_;
    std::map<std::string, record> records_;
    std::int64_t remain_minutes_ = 3 * 24 * 60;
    bool season_ended_ = false;
    rankings rankings_ = rankings::plain;
    std::int64_t purchases_ = 0;
};

}  // namespace kolu_test
