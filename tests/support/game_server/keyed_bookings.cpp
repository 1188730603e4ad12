#include "support/game_server/keyed_bookings.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kolu_test {

bool keyed_bookings::keyed(const game_server_request& in_request) {
    static constexpr std::array<std::string_view, 8> packets{
        "buy_goods_req",    "ticket_shop_pick_req", "take_message_req",       "stage_buy_req",
        "stage_help_req",   "unlock_world_req",     "survival_buy_level_req", "sync_changes_req"};
    return std::find(packets.begin(), packets.end(), in_request.packet) != packets.end();
}

std::string keyed_bookings::answer(const game_server_request& in_request, const std::function<std::string()>& in_book) {
    const std::string key = in_request.field("unique_str").value_or("");
    if (key.empty()) return in_book();
    const std::string booking = in_request.packet + "|" + in_request.field("uid").value_or("") + "|" + key;
    if (const auto found = answered_.find(booking); found != answered_.end()) return found->second;
    return answered_[booking] = in_book();
}

}  // namespace kolu_test
