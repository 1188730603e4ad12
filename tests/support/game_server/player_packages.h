#pragma once
// The package offers as a game server sees them: the purchase history it
// gives in the basic-info batch, one pair (product id, times bought) per
// product a player's credited orders hold, and the package packets the
// game may send (the contents list request and the purchase progress
// marks), answered as acknowledged.
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_cash.h"

namespace kolu_test {

struct player_packages {
    static bool serves(std::string_view in_packet);
    std::string answer(const game_server_request& in_request, const player_cash& in_cash) const;
};

}  // namespace kolu_test
