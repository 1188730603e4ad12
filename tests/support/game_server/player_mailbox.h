#pragma once
// One player's message box as a game server keeps it: the messages waiting
// (hearts sent by other players, gifts the test seeds, the rewards a device
// gave itself offline), read by the fetch and the count, and paid by a
// take: a heart into the player's heart record, gold and rubies into the
// money, anything else only removed. An offline change takes, makes and
// drops messages through player_changes.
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
        // Made by a device offline (a reward it gave as a gift), not by the server.
        bool made_by_device = false;
    };
    // The reward types a take pays into the record.
    static constexpr std::int64_t TYPE_GOLD = 0;
    static constexpr std::int64_t TYPE_RUBY = 1;
    static constexpr std::int64_t TYPE_HEART = 2;

    std::vector<message> messages;
    std::int64_t next_index = 1;

    // Whether the packet is one of the box's (heart_send_req is the
    // sender's, answered by player_answers).
    static bool serves(std::string_view in_packet);
    // Adds a message under a new index.
    void add(std::string in_sender, std::int64_t in_type, std::int64_t in_count, bool in_made_by_device = false);
    std::string answer(const game_server_request& in_request, player_progress& io_progress);
};

}  // namespace kolu_test
