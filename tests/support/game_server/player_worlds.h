#pragma once
// A world's unlock as a game server answers it: the world of that level
// marked open in the player's record and answered "ok" with the level,
// which the game then opens on its side. It is charged from the record at
// the game's own prices (the world table's gold, or its rubies for an
// unlock by force); refused ("fail") for an unknown player, a level no
// world has, or a short purse. A world open already is answered "ok" and
// charged nothing more.
#include <optional>
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

struct player_worlds {
    static bool serves(std::string_view in_packet) { return "unlock_world_req" == in_packet; }
    static std::string answer(const game_server_request& in_request, player_progress* io_progress);
};

}  // namespace kolu_test
