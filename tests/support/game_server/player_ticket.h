#pragma once
// The ticket roulette and the attendance book as a game server keeps them,
// per player: the prize table (the shipped one unless a test gives its own),
// tickets added from runs, paid picks that test and take the price (10
// tickets or 10 rubies) before the drawn prize goes into the message box,
// one free pick a day, and the seven-day book that stamps one day per
// visit and puts that day's reward into the box. Each pick is drawn by a
// scripted list of indices (then slot 0 for ever), so tests know the prize.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_mailbox.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

struct player_ticket {
    struct prize {
        std::int64_t index = 0;
        std::int64_t type = 0;
        std::int64_t count = 0;
        // Hundredths of a percent, as the server sends them.
        std::int64_t hundredths = 0;
    };
    struct day_reward {
        std::int64_t type = 0;
        std::int64_t count = 0;
    };
    struct player_state {
        bool free_pick_used = false;
        // The days stamped in the current book, oldest first.
        std::vector<std::int64_t> stamped;
    };

    player_ticket();

    std::vector<prize> prizes;
    // The indices the next picks draw, first to last.
    std::vector<std::int64_t> draws;
    std::array<day_reward, 7> days{};
    // True (as at first): the attendance answer is -1, no book today, so
    // roads that do not look at the book find the map free.
    bool no_book = true;
    std::map<std::string, player_state> players;

    static bool serves(std::string_view in_packet);
    // in_progress and in_mailbox are the requesting player's, null when the
    // server does not know the player (who then owns nothing and wins nothing).
    std::string answer(const game_server_request& in_request, player_progress* in_progress, player_mailbox* in_mailbox);

private:
    std::string on_pick(const game_server_request& in_request, player_progress& io_progress,
                        player_mailbox& io_mailbox);
    std::string on_pick_free(const std::string& in_uid, player_mailbox& io_mailbox);
    std::string on_attendance(const std::string& in_uid, player_mailbox& io_mailbox);
    const prize* next_prize();
};

}  // namespace kolu_test
