#pragma once
// One player's message box as a game server keeps it: the messages waiting
// (hearts sent by other players, gifts the test seeds), read by the fetch
// and the count, and paid by a take: a heart into the player's heart
// record, gold and rubies into the money, anything else only removed. The
// sync after offline play replaces the box by the device's upload.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

struct player_mailbox {
    struct message {
        std::int64_t index = 0;
        std::string sender;
        std::int64_t type = 0;
        std::int64_t count = 0;
    };

    std::vector<message> messages;
    std::int64_t next_index = 1;

    // Whether the packet is one of the box's (heart_send_req is the
    // sender's, answered by player_answers).
    static bool serves(std::string_view in_packet);
    // Adds a message under a new index.
    void add(std::string in_sender, std::int64_t in_type, std::int64_t in_count);
    std::string answer(const game_server_request& in_request, player_progress& io_progress);
};

}  // namespace kolu_test
