#pragma once
// The cards as a game server keeps them, per player by uid: the copies of
// each card and the two equip slots. It answers the card packets from that
// record: the owned copies and the slots, an equip change (any slot 0 or 1
// and card, as the server takes them), and the paid draws (goods 90 to 93),
// which the shop charges and whose drawn card (the shop's next card) it
// adds to the player's copies. Copies may stand below 0, a debt of an
// offline change (player_changes): such a card is not owned.
#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "support/game_server/game_server.h"

namespace kolu_test {

class player_progress;
class player_shop;

class player_cards {
public:
    struct record {
        std::map<std::int64_t, std::int64_t> copies;
        std::array<std::int64_t, 2> slots{-1, -1};
    };

    static bool serves(const game_server_request& in_request);
    // The answer; a draw is charged by in_shop to io_progress (null for a
    // player the server does not know, whose draw is refused).
    std::string answer(const game_server_request& in_request, player_shop& in_shop, player_progress* io_progress);

    void set_record(const std::string& in_uid, record in_record);
    record of(const std::string& in_uid) const;

private:
    mutable std::mutex mutex_;
    std::map<std::string, record> records_;
};

}  // namespace kolu_test
