#pragma once
// The stage pass of a lost run ("stage_buy_req") and the stage help of the
// card suggestion ("stage_help_req") as a game server sells them, priced
// in rubies by the game's own tables: the pass by the stage's world and
// the player's plays of the stage since the last pass, the help by the
// world. The price is charged from the player's record; a short purse is
// refused (-2), a stage already cleared is passed no more (-3), and an
// unknown player, a malformed request or a world without a price is
// refused (-1). A bought pass books the stage as cleared with one star and
// the score the request names, its star in the world's count, and starts
// the stage's plays over.
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

struct player_stage_purchases {
    static bool serves(std::string_view in_packet) {
        return "stage_buy_req" == in_packet || "stage_help_req" == in_packet;
    }
    static std::string answer(const game_server_request& in_request, player_progress* io_progress);
};

}  // namespace kolu_test
