#pragma once
// The store purchases as a game server keeps them: it hands out order ids,
// keeps every purchase record the game saves, and credits a paid order into
// the player's record once, by its order id: a ruby product adds its
// rubies to the money, a package puts its contents into the message box.
// A credit asked again for an order already credited (a resend) is
// answered as the first by player_answers' keyed bookings and adds nothing.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_mailbox.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

struct player_cash {
    struct purchase_record {
        std::string uid;
        std::string product_id;
        std::string order_id;
    };

    std::int64_t next_order_id = 1000;
    std::vector<purchase_record> records;
    // "uid|order id" of every order credited.
    std::set<std::string> credited;

    static bool serves(std::string_view in_packet);
    // in_progress and in_mailbox are the requesting player's, null when the
    // server does not know the player.
    std::string answer(const game_server_request& in_request, player_progress* in_progress, player_mailbox* in_mailbox);
    // How many times the player's order was credited (0 or 1).
    std::size_t credits(const std::string& in_uid, const std::string& in_order_id) const;
};

}  // namespace kolu_test
