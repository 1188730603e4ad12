#pragma once
// The card workshop as a game server runs it: reinforcing a card with one
// copy of a material and composing five copies each of two cards of one
// grade into a card of the next grade, on the copies player_cards keeps,
// paid in gold from the player's progress (the lesson forms free). The
// cost and the chance are the tables' (given as the game's own table
// texts, so both sides read the same rows); a knob forces the chance.
// Each request is applied once per unique_str (by player_answers' keyed
// bookings): a resend is answered as the first was, and changes nothing
// again.
//
// Answers: reinforce "0|1|card|material" (raised) or "0|10|card|material"
// (the chance failed; the material is spent all the same); compose
// "0|1|made|first|second". A refusal (no copies, no row, short of gold)
// answers "0|2"; the lesson forms refuse with 11 and 12.
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/game_server/game_server.h"
#include "support/game_server/player_cards.h"

namespace kolu_test {

struct player_progress;

class player_card_work {
public:
    // With the shipped tables.
    player_card_work();
    static bool serves(const std::string& in_packet);
    std::string answer(const game_server_request& in_request, player_cards& io_cards, player_progress* io_progress);

    // The card, reinforce and compose tables as the game reads them.
    void set_tables(const std::string& in_cards, const std::string& in_reinforce, const std::string& in_compose);
    // True: every reinforce holds; false: every one fails; none: the chance decides.
    void force(std::optional<bool> in_success);

private:
    // Two different cards of the table, the first the one raised or composed.
    struct action {
        std::int64_t first = -1;
        std::int64_t first_grade = -1;
        std::int64_t second = -1;
        std::int64_t second_grade = -1;
        player_cards::record mine;
    };
    // The answer text, with io_action's copies changed; none for a refusal.
    std::optional<std::string> reinforce(action& io_action, player_progress& io_progress, bool in_is_tutorial);
    std::optional<std::string> compose(action& io_action, player_progress& io_progress, bool in_is_tutorial);

    mutable std::mutex mutex_;
    std::map<std::int64_t, std::int64_t> grade_of_;
    std::map<std::pair<std::int64_t, std::int64_t>, std::int64_t> reinforce_cost_;
    std::map<std::int64_t, std::int64_t> compose_cost_;
    std::optional<bool> forced_;
    std::mt19937 random_{41};
};

}  // namespace kolu_test
