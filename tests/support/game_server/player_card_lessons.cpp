/*
 * Hands out the card lessons' gifts by taking a player's record from player_cards, raising its
 * counts and storing it back whole. The packet alone picks the gift, and anything but the pick
 * packet gets the compose gift, so callers must ask serves first.
 */
#include "support/game_server/player_card_lessons.h"

#include <cstdint>
#include <vector>

namespace kolu_test {

namespace {

constexpr std::int64_t RESULT_OK = 1;
constexpr std::int64_t GIFT_COPIES = 5;

std::string joined(const std::vector<std::int64_t>& in_values) {
    std::string text = "0";
    for (std::int64_t value : in_values) text.append("|").append(std::to_string(value));
    return text;
}

}  // namespace

bool player_card_lessons::serves(const std::string& in_packet) {
    return in_packet == "card_pick_tuto_req" || in_packet == "card_compose_tuto_add_card_req";
}

std::string player_card_lessons::answer(const game_server_request& in_request, player_cards& io_cards) {
    const std::string& packet = in_request.packet;
    const std::string uid = in_request.field("uid").value_or("");
    player_cards::record mine = io_cards.of(uid);
    std::string text;
    if (packet == "card_pick_tuto_req") {
        // A count in debt also holds none: at -2 card 0 is picked again and its count becomes -1.
        const std::int64_t card = 0 < mine.copies[0] ? 1 : 0;
        ++mine.copies[card];
        text = joined({RESULT_OK, card});
    } else {
        mine.copies[0] += GIFT_COPIES;
        mine.copies[1] += GIFT_COPIES;
        text = joined({RESULT_OK, 0, GIFT_COPIES, 1, GIFT_COPIES});
    }
    io_cards.set_record(uid, mine);
    return text;
}

}  // namespace kolu_test
