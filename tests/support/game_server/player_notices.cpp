/*
 * Writes the kept notices into one answer, eight elements each and in their kept order; without
 * notices it is just "0".
 */
#include "support/game_server/player_notices.h"

#include <cstdio>

namespace kolu_test {

bool player_notices::serves(std::string_view in_packet) {
    return in_packet == "noti_get_req" || in_packet == "noti_ios_get_req";
}

std::string player_notices::answer() const {
    std::string text = "0";
    for (const notice& each : notices) {
        char time[32];
        // Prints the time as a rounded whole number, without the decimals to_string would add to a
        // double.
        std::snprintf(time, sizeof time, "%.0f", each.server_time);
        text += "|" + std::to_string(each.idx) + "|" + std::to_string(each.type) + "|" + each.str + "|" +
                each.img_url + "|" + std::to_string(each.show_type) + "|" + std::to_string(each.target) + "|" +
                each.url + "|" + time;
    }
    return text;
}

}  // namespace kolu_test
