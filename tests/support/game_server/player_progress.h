#pragma once
// One player's progress as a game server keeps it: what the sync batch
// uploads after offline play (money, worn costume set, tickets, seen helps,
// stage results, world stars and unlocks), what the basic-info batch and
// the player-record request read back, and the login and play counts.
// Answers carry the elements in the order the game's handlers read them,
// with "0" at element 0, which they never read.
#include <cstdint>
#include <map>
#include <optional>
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
    // Game starts so far ("game_start_req", which the server's hearts answer).
    std::int64_t play_count = 0;
    // Amounts as the game sent them.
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

    // Whether the packet is one of the progress uploads or reads.
    static bool serves(std::string_view in_packet);
    // The answer to one of those packets, updating the record for an upload.
    std::string answer(const game_server_request& in_request);
};

}  // namespace kolu_test
