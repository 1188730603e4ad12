/*
 * Remembers the answer text of each booked request by its key, so a resend gets the first answer
 * and changes nothing twice. packets() lists which packets carry a key and in which field,
 * key_field() looks that up, and answer() either repeats a stored text or runs the caller's
 * booking function and stores its result. Nothing here locks, so calls must not overlap;
 * game_server makes them under its mutex.
 */
#include "support/game_server/keyed_bookings.h"

#include <algorithm>
#include <array>

namespace kolu_test {

namespace {
constexpr std::string_view UNIQUE = "unique_str";
}  // namespace

std::span<const keyed_bookings::keyed_packet> keyed_bookings::packets() {
    // Static storage keeps the returned span valid after the call.
    static constexpr auto table = std::to_array<keyed_packet>({
        {"buy_goods_req", UNIQUE},
        {"buy_cash_goods_req", "order_id"},
        {"unlock_world_req", UNIQUE},
        {"stage_buy_req", UNIQUE},
        {"stage_help_req", UNIQUE},
        {"revival2_req", UNIQUE},
        {"game_start_req", UNIQUE},
        {"game_end_req", UNIQUE},
        {"use_item_req", UNIQUE},
        {"ticket_add_req", UNIQUE},
        {"ticket_shop_pick_req", UNIQUE},
        {"ticket_shop_pick_free_req", UNIQUE},
        {"random_box_free_pick_req", UNIQUE},
        {"random_box_free_pick_again_req", UNIQUE},
        {"random_box_use_req", UNIQUE},
        {"card_pick_tuto_req", UNIQUE},
        {"card_reinforce_req", UNIQUE},
        {"card_reinforce_tuto_req", UNIQUE},
        {"card_compose_req", UNIQUE},
        {"card_compose_tuto_req", UNIQUE},
        {"card_compose_tuto_add_card_req", UNIQUE},
        {"survival_buy_level_req", UNIQUE},
        {"survival_open_level_req", UNIQUE},
        {"survival_receive_reward_msg_req", UNIQUE},
        {"take_message_req", UNIQUE},
        {"sync_changes_req", UNIQUE},
        {"heart_send_req", UNIQUE},
        {"invite_add_req", UNIQUE},
        {"attendance_get_req", UNIQUE},
        {"action_reward_take_req", UNIQUE},
        {"event_login_receive_req", UNIQUE},
        {"event_register_receive_req", UNIQUE},
        {"achievement_update_req", UNIQUE},
        {"achievement_take_req", UNIQUE},
        {"achievement_daily_update_req", UNIQUE},
        {"achievement_daily_take_req", UNIQUE},
    });
    return table;
}

std::optional<std::string_view> keyed_bookings::key_field(std::string_view in_packet) {
    const auto& table = packets();
    const auto found =
        std::find_if(table.begin(), table.end(), [&](const keyed_packet& in_row) { return in_row.packet == in_packet; });
    if (found == table.end()) return std::nullopt;
    return found->key;
}

bool keyed_bookings::keyed(const game_server_request& in_request) { return key_field(in_request.packet).has_value(); }

std::optional<std::string> keyed_bookings::answer(const game_server_request& in_request,
                                                  const std::function<std::optional<std::string>()>& in_book) {
    const std::optional<std::string_view> field = key_field(in_request.packet);
    const std::string key = field ? in_request.field(std::string(*field)).value_or("") : "";
    // With no key to know a resend by, the booking function runs each time and nothing is stored
    // or counted.
    if (key.empty()) return in_book();
    // For uid 7 and key abc this is "use_item_req|7|abc"; the packet and uid keep an equal key of
    // another packet or player apart.
    const std::string booking = in_request.packet + "|" + in_request.field("uid").value_or("") + "|" + key;
    if (const auto found = answered_.find(booking); found != answered_.end()) return found->second;
    std::optional<std::string> text = in_book();
    // Having no answer is not stored, so another keeper can still book the key: with hearts and
    // items both kept, use_item_req gets none from the hearts first and is then booked by the
    // items.
    if (!text) return std::nullopt;
    ++booked_[in_request.packet];
    return answered_[booking] = *std::move(text);
}

std::size_t keyed_bookings::booked(std::string_view in_packet) const {
    const auto found = booked_.find(in_packet);
    return found == booked_.end() ? 0 : found->second;
}

}  // namespace kolu_test
