#pragma once
// The stand-in server's rankings: each player's best score on a stage for
// the friends' strip ("get_user_score_req") and every player's progress for
// the all-players stage ranking ("stage_get_world_users_req"), read from
// the players' kept progress. A shape knob makes the answers long, tied or
// malformed, as a server may send them.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

class player_ranking {
public:
    enum class shape {
        as_kept,
        // Many more rows than any friend list: unknown players after the known ones.
        long_list,
        // Every score the same.
        tied,
        // A score that is no number, a negative one, a uid twice and a partial tail.
        malformed,
    };
    // The unknown players a long answer adds.
    static constexpr int LONG_EXTRA_ROWS = 300;
    static constexpr std::int64_t TIED_SCORE = 1000;

    struct ranked_player {
        std::string uid;
        std::string name;
        std::string full_set;
        const player_progress* progress = nullptr;
    };

    static bool serves(std::string_view in_packet);
    void set_shape(shape in_shape) { shape_ = in_shape; }

    // in_players: every player the server knows, by uid (a map of records
    // with `nickname` and `progress`).
    template <class players_t>
    std::string answer(const game_server_request& in_request, const players_t& in_players) const {
        std::vector<ranked_player> players;
        for (const auto& [uid, who] : in_players)
            players.push_back({uid, who.nickname.empty() ? uid : who.nickname, who.progress.full_set, &who.progress});
        return answer_for(in_request, players);
    }

private:
    std::string answer_for(const game_server_request& in_request, const std::vector<ranked_player>& in_players) const;
    std::string scores(const game_server_request& in_request, const std::vector<ranked_player>& in_players) const;
    std::string world_users(const std::vector<ranked_player>& in_players) const;
    std::int64_t shaped(std::int64_t in_score) const { return shape::tied == shape_ ? TIED_SCORE : in_score; }

    shape shape_ = shape::as_kept;
};

}  // namespace kolu_test
