/*
 * Answers whether a sender is an administrator and builds the label of a partner coupon, both from
 * fixed tables and without state.
 */
#include "logic/message/message_enum.h"

#include <array>

namespace logic::message {

namespace {

constexpr const char* PARTNER_TITLE = "별빛 마을";
constexpr const char* PARTNER_CURRENCY = "별사탕";

}  // namespace

// Compares whole ids by content and case, so "a_ach" and "a_ach_d" are separate entries and
// "a_ach_x" is none.
bool message_enum::is_admin(std::string_view in_uid) {
    static constexpr std::array<const char*, 10> admins{
        SENDER_ADMIN_HEART,  SENDER_ADMIN_GIFT,   SENDER_ADMIN_SORRY, SENDER_ADMIN_PACKAGE,
        SENDER_ADMIN_ATTENDANCE, SENDER_ADMIN_SURVIVAL, SENDER_ADMIN_COUPON, SENDER_ADMIN_EVENT,
        SENDER_ADMIN_ACHIEVEMENT_DAILY, SENDER_ADMIN_ACHIEVEMENT};
    for (const char* admin : admins)
        if (in_uid == admin) return true;
    return false;
}

// The sub type matters only for COUPON_TYPE_1: 0 gives x30, 1 gives x50 and any other the bare
// title.
std::string message_enum::get_coupon_name(std::uint32_t in_type, std::uint32_t in_sub_type) {
    const std::string title = PARTNER_TITLE;
    const std::string currency = PARTNER_CURRENCY;
    if (COUPON_TYPE_0 == in_type) return title + " " + currency + "x10";
    if (COUPON_TYPE_1 != in_type) return "";
    if (0 == in_sub_type) return title + " " + currency + "x30";
    if (1 == in_sub_type) return title + " " + currency + "x50";
    return title;
}

}  // namespace logic::message
