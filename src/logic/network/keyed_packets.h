#pragma once
// The requests that spend or grant: money, hearts, tickets, items, cards,
// sets, levels, gifts, or a goal's progress (which pays). Each carries a
// key, made once per action and kept with whatever is kept for a later
// send, and the server books it once however often it comes: a resend
// after a lost answer is answered as the first and moves nothing more. The
// queue refuses such a request without its key.
#include <array>
#include <optional>
#include <string_view>

#include "logic/network/PacketIDManager.h"

namespace logic::network {

struct keyed_packet {
    std::string_view packet;
    // The field that holds the key.
    std::string_view key;
};

// The key of a paid action; a store order is keyed by its own order id.
inline constexpr std::string_view UNIQUE_KEY = "unique_str";
inline constexpr std::string_view ORDER_KEY = "order_id";

inline constexpr auto KEYED_PACKETS = std::to_array<keyed_packet>({
    // Money: the shop, the store's orders, the map's and the run's purchases.
    {PacketIDManager::PACKET_BUY_GOODS_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_BUY_CASH_GOODS_REQ, ORDER_KEY},
    {PacketIDManager::PACKET_UNLOCK_WORLD_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_STAGE_BUY_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_STAGE_HELP_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_REVIVAL_REQ, UNIQUE_KEY},
    // A run: its heart, its end's gold, its items and tickets.
    {PacketIDManager::PACKET_GAME_START_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_GAME_END_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_USE_ITEM_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_TICKET_ADD_REQ, UNIQUE_KEY},
    // The roulette and the random boxes.
    {PacketIDManager::PACKET_TICKET_SHOP_PICK_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_TICKET_SHOP_PICK_FREE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_RANDOM_BOX_FREE_PICK_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_RANDOM_BOX_FREE_PICK_AGAIN_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_RANDOM_BOX_USE_REQ, UNIQUE_KEY},
    // Cards, and the lessons' grants.
    {PacketIDManager::PACKET_PICK_CARD_TUTORIAL_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_CARD_REINFORCE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_CARD_REINFORCE_TUTORIAL_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_CARD_COMPOSE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_CARD_COMPOSE_TUTORIAL_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_CARD_COMPOSE_TUTO_ADD_CARD_REQ, UNIQUE_KEY},
    // The survival mode's levels and season reward.
    {PacketIDManager::PACKET_SURVIVAL_BUY_LEVEL_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_SURVIVAL_OPEN_LEVEL_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_SURVIVAL_RECEIVE_REWARD_MSG_REQ, UNIQUE_KEY},
    // Gifts: the message box, hearts for friends, invitations, the
    // attendance book, the action rewards and the events.
    {PacketIDManager::PACKET_TAKE_MESSAGE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_HEART_SEND_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_INVITE_ADD_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_ATTENDANCE_GET_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_ACTION_REWARD_TAKE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_EVENT_LOGIN_RECEIVE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_EVENT_REGISTER_RECEIVE_REQ, UNIQUE_KEY},
    // What the device did without the server, laid on once.
    {PacketIDManager::PACKET_SYNC_CHANGES_REQ, UNIQUE_KEY},
    // The goals: their progress and the rewards taken.
    {PacketIDManager::PACKET_ACHIEVEMENT_UPDATE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_ACHIEVEMENT_TAKE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_ACHIEVEMENT_DAILY_UPDATE_REQ, UNIQUE_KEY},
    {PacketIDManager::PACKET_ACHIEVEMENT_DAILY_TAKE_REQ, UNIQUE_KEY},
});

// The field that keys the packet; none for a request that moves nothing.
constexpr std::optional<std::string_view> key_field_of(std::string_view in_packet) {
    for (const keyed_packet& keyed : KEYED_PACKETS)
        if (keyed.packet == in_packet) return keyed.key;
    return std::nullopt;
}

}  // namespace logic::network
