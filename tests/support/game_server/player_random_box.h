#pragma once
// The random box as a game server keeps it, per player by uid: the free
// picks and free re-picks left, the pick and the box put in use. It draws
// the box a knob names, spends a free pick or charges the goods' gold price
// (900 for a pick, 450 for a re-pick, from the player's progress); player_answers'
// keyed bookings answer a resent request as the first, so it pays nothing
// again. Knobs make the use answer name another box, or every
// answer malformed.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

#include "support/game_server/game_server.h"
#include "support/game_server/player_progress.h"

namespace kolu_test {

class player_random_box {
public:
    struct record {
        std::int64_t free_picks = 0;
        std::int64_t free_picks_again = 0;
        std::int64_t pick = -1;
        std::int64_t in_use = -1;
    };
    static constexpr std::int64_t PICK_PRICE = 900;
    static constexpr std::int64_t PICK_AGAIN_PRICE = 450;

    // The five random-box packets and the purchase of goods 95 and 96.
    static bool serves(const game_server_request& in_request);
    // io_progress (null for an unknown player) pays the purchases.
    std::string answer(const game_server_request& in_request, player_progress* io_progress);

    void set_record(const std::string& in_uid, record in_record);
    record of(const std::string& in_uid) const;
    // The box every later draw gives.
    void set_next_box(std::int64_t in_box);
    void set_use_disagrees(bool in_disagrees);
    void set_malformed(bool in_malformed);
    // Draws charged or spent so far, by everyone.
    std::int64_t draws() const;

private:
    std::string answer_once(const game_server_request& in_request, record& io_record, player_progress* io_progress);

    mutable std::mutex mutex_;
    std::map<std::string, record> records_;
    std::int64_t next_box_ = 0;
    bool use_disagrees_ = false;
    bool malformed_ = false;
    std::int64_t draws_ = 0;
};

}  // namespace kolu_test
