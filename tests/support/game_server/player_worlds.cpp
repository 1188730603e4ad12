#include "support/game_server/player_worlds.h"

#include <cstdint>

namespace kolu_test {

std::string player_worlds::answer(const game_server_request& in_request, player_progress* io_progress) {
    const std::string level = in_request.field("level").value_or("");
    std::int64_t number = 0;
    try {
        number = std::stoll(level);
    } catch (...) {
        return "0|fail";
    }
    if (!io_progress || number < 1) return "0|fail";
    io_progress->worlds[number].did_unlock = true;
    return "0|ok|" + std::to_string(number);
}

}  // namespace kolu_test
