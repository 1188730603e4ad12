#pragma once
// The achievements and daily goals as a game server keeps them for each
// player: the progress the get requests read back, the increments the
// update requests add (answered with the new total), the takes that pay a
// complete level into the player's message box and move the level on, and
// the server's goal day with its turn (scripted). An offline change's
// progress reaches the record through player_changes. The levels and
// rewards come from tables in the game's own table format, so a test hands
// the server what it hands the client.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_mailbox.h"

namespace kolu_test {

class player_achievement {
public:
    struct level {
        std::int64_t target = 0;
        // (type, count) pairs, at most two.
        std::vector<std::pair<std::int64_t, std::int64_t>> rewards;
    };
    struct progress {
        std::int64_t level = 0;
        std::int64_t value = 0;
    };
    struct daily {
        std::int64_t value = 0;
        bool received = false;
    };

    // Keeps the levels and rewards of the game's shipped tables.
    player_achievement();

    static bool serves(std::string_view in_packet);
    // The answer; a failure for an unknown player (null mailbox).
    std::string answer(const game_server_request& in_request, player_mailbox* io_mailbox);

    // The tables as the game reads them (JSON arrays of rows), in place of
    // the shipped ones; false for a text that does not parse.
    bool set_tables(std::string_view in_achievement, std::string_view in_daily);
    // The next day check answers that the day has turned (once): then the
    // goal day moves to the next and every player's daily goals start again.
    void set_day_turned(bool in_value);
    // The server's goal day, "YYYY-MM-DD": the machine's local date when
    // the record is made, until a day turn or a test moves it.
    std::string goal_day() const;
    void set_goal_day(std::string in_day);

    std::map<std::int64_t, progress> achievements(const std::string& in_uid) const;
    std::map<std::int64_t, daily> dailies(const std::string& in_uid) const;
    void set_achievements(const std::string& in_uid, std::map<std::int64_t, progress> in_progress);
    void set_dailies(const std::string& in_uid, std::map<std::int64_t, daily> in_progress);

private:
    std::string take(const std::string& in_uid, std::int64_t in_index, player_mailbox& io_mailbox);
    std::string take_daily(const std::string& in_uid, std::int64_t in_index, player_mailbox& io_mailbox);

    mutable std::mutex mutex_;
    std::map<std::int64_t, std::vector<level>> levels_;
    std::map<std::int64_t, level> daily_levels_;
    std::map<std::string, std::map<std::int64_t, progress>> progress_;
    std::map<std::string, std::map<std::int64_t, daily>> dailies_;
    bool day_turned_ = false;
    std::string goal_day_;
};

}  // namespace kolu_test
