#pragma once
// What a game server tells one player about another for the friends'
// popups: the profile record ("get_user_info_req") of a known player, read
// from that player's progress (stars over all stages, worn set and its
// experience), nickname and equipped cards. No status message is ever
// written here, so it answers the server's "null". An unknown uid gets a
// short failure.
#include <map>
#include <string>
#include <string_view>

#include "support/game_server/game_server.h"
#include "support/game_server/player_answers.h"
#include "support/game_server/player_cards.h"

namespace kolu_test {

struct player_friend_popups {
    static bool serves(std::string_view in_packet) { return "get_user_info_req" == in_packet; }
    static std::string answer(const game_server_request& in_request,
                              const std::map<std::string, player_answers::player>& in_players,
                              const player_cards& in_cards);
};

}  // namespace kolu_test
