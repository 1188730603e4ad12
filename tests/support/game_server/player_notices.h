#pragma once
// The notices a game server publishes, as the stand-in keeps them for one
// player's tests: the notice request names no player, so the stand-in
// answers it with the notices of the player who logged in last (none
// before any login). Each notice is one record of eight elements.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kolu_test {

struct player_notices {
    struct notice {
        std::int64_t idx = 0;
        // 1 a picture, 2 a text.
        std::int64_t type = 2;
        std::string str;
        std::string img_url;
        // 0 always, 1 once a day, 2 once.
        std::int64_t show_type = 0;
        std::int64_t target = 0;
        std::string url;
        double server_time = 0;
    };

    std::vector<notice> notices;

    // "noti_get_req" and "noti_ios_get_req".
    static bool serves(std::string_view in_packet);
    std::string answer() const;
};

}  // namespace kolu_test
