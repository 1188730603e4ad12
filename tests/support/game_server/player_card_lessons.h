#pragma once
// The card lessons' gifts as a game server answers them, on the cards
// record of player_cards: the card-shop lesson's free picks (card 0 while
// the player holds none of it, card 1 after) and the compose lesson's gift
// (five copies each of cards 0 and 1). Nothing is charged. (The lessons' reinforcement and
// compose are the workshop's packets, player_card_work.)
#include <string>

#include "support/game_server/game_server.h"
#include "support/game_server/player_cards.h"

namespace kolu_test {

class player_card_lessons {
public:
    static bool serves(const std::string& in_packet);
    static std::string answer(const game_server_request& in_request, player_cards& io_cards);
};

}  // namespace kolu_test
