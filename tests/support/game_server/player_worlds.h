#pragma once
// A world's unlock as a game server answers it: the world of that level
// marked open in the player's record, answered "ok" with the level, which
// the game then opens on its side. The gold it costs stays the game's own
// sum (the stand-in keeps no price list); the game syncs it afterwards.
#include <optional>
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

struct player_worlds {
    static bool serves(std::string_view in_packet) { return "unlock_world_req" == in_packet; }
    // The answer; a failure when no player of that uid is known.
    static std::string answer(const game_server_request& in_request, player_progress* io_progress);
};

}  // namespace kolu_test
