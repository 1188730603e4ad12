/*
 * Builds one player's profile record by uid from the progress, nickname and cards passed in, and
 * changes none of them.
 */
#include "support/game_server/player_friend_popups.h"

#include <cstdint>

namespace kolu_test {

std::string player_friend_popups::answer(const game_server_request& in_request,
                                         const std::map<std::string, player_answers::player>& in_players,
                                         const player_cards& in_cards) {
    const std::string uid = in_request.field("uid").value_or("");
    const auto it = in_players.find(uid);
    if (it == in_players.end()) return "0|fail";
    const player_answers::player& who = it->second;
    std::int64_t stars = 0;
    // Stages with 3, 2 and 3 stars give 8; a player without stages gets 0.
    for (const auto& [level, result] : who.progress.stages) stars += result.star;
    const auto slots = in_cards.of(uid).slots;
    // Element 5 (a picture address) is not read by the game.
    const bool named = !who.nickname.empty();
    // The empty element 5 must stay, or the name flag and both card slots would move one place
    // forward.
    return "0|" + std::to_string(stars) + "|" + (named ? who.nickname : uid) + "|" + who.progress.full_set + "|" +
           who.progress.full_set_exp + "||" + (named ? "1" : "0") + "|" + std::to_string(slots[0]) + "|" +
           std::to_string(slots[1]) + "|null";
}

}  // namespace kolu_test
