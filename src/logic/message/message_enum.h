#pragma once
// The message box's constants: the cap of every count it shows, how many
// messages and how long a remaining time it takes from the server, the
// administrator sender ids and the coupon kinds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace logic::message {

struct message_enum {
    static constexpr std::uint32_t MAX_MSG_COUNT = 50;
    // The box keeps this many of the server's messages, as its footer
    // tells the player; the rest of a longer list stays on the server.
    static constexpr std::size_t BOX_CAPACITY = 100;
    // A remaining time from the server lies between -1 (none) and a year
    // in seconds; anything else is a broken answer.
    static constexpr std::int64_t MIN_REMAIN_TIME = -1;
    static constexpr std::int64_t MAX_REMAIN_TIME = 365LL * 24 * 60 * 60;

    static constexpr const char* SENDER_ADMIN_HEART = "a_heart";
    // Also every message made on the device.
    static constexpr const char* SENDER_ADMIN_GIFT = "a_gift";
    static constexpr const char* SENDER_ADMIN_SORRY = "a_sorry";
    static constexpr const char* SENDER_ADMIN_PACKAGE = "a_pack";
    static constexpr const char* SENDER_ADMIN_ATTENDANCE = "a_atten";
    static constexpr const char* SENDER_ADMIN_SURVIVAL = "a_surv";
    static constexpr const char* SENDER_ADMIN_COUPON = "a_coupon";
    static constexpr const char* SENDER_ADMIN_EVENT = "a_event";
    static constexpr const char* SENDER_ADMIN_ACHIEVEMENT_DAILY = "a_ach_d";
    static constexpr const char* SENDER_ADMIN_ACHIEVEMENT = "a_ach";

    static constexpr std::uint32_t COUPON_TYPE_0 = 0;
    static constexpr std::uint32_t COUPON_TYPE_1 = 1;

    static bool is_admin(std::string_view in_uid);
    // The partner product's label; "" for an unknown coupon type.
    static std::string get_coupon_name(std::uint32_t in_type, std::uint32_t in_sub_type);
};

}  // namespace logic::message
