#pragma once
// One player's progress as a game server keeps it: money, worn costume
// set, tickets, seen helps, stage results, world stars and unlocks and
// hearts (which an offline change lays on through player_changes, and a
// help seen online adds to), what the basic-info batch and the
// player-record request read back, the login and play counts, and what a
// run played online books: its start spends a heart,
// its end adds gold and experience and raises the stage's stars and best
// score, the world's stars, and gives a heart for a first three-star clear.
// Answers carry the elements in the order the game's handlers read them,
// with "0" at element 0, which they never read.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"

namespace kolu_test {

struct player_progress {
    struct stage_result {
        std::int64_t score = 0;
        std::int64_t star = 0;
    };
    struct world_result {
        std::int64_t star = 0;
        bool did_unlock = false;
    };

    // Logins so far, counted by the server at each login.
    std::int64_t login_count = 0;
    // Game starts so far, counted whoever answers them (see player_answers).
    std::int64_t play_count = 0;
    // Game starts by stage level.
    std::map<std::int64_t, std::int64_t> stage_plays;
    game_server_hearts hearts;
    // Amounts as whole numbers in text; below 0 a debt, answered as 0
    // (kept_figure.h).
    std::string gold = "0";
    std::string ruby = "0";
    std::string full_set = "0";
    std::string full_set_exp = "0";
    std::string ticket = "0";
    // Seen help types, in the order they were first inserted.
    std::vector<std::string> helps;
    // By stage level; every stage has depth 0.
    std::map<std::int64_t, stage_result> stages;
    // By world level.
    std::map<std::int64_t, world_result> worlds;
    // The server's day of the last revival booked ("" for none): that day's
    // free revival is used.
    std::string free_revival_day;

    // Whether the packet is one of the progress's requests or reads.
    static bool serves(std::string_view in_packet);
    // The answer to one of those packets, updating the record for a help or a run.
    std::string answer(const game_server_request& in_request);
    // Counts a game start on its stage.
    void count_start(const game_server_request& in_request);

private:
    void book_run(const game_server_request& in_request);
};

}  // namespace kolu_test
