#pragma once
// The dress room's tabs (the part of the heroine a piece dresses) and the
// currencies a piece is priced in.
#include <cstdint>

namespace logic::dress_room {

struct dress_room_enum {
    static constexpr std::uint32_t TAB_START = 0;
    static constexpr std::uint32_t TAB_HEAD = 0;
    static constexpr std::uint32_t TAB_BODY = 1;
    static constexpr std::uint32_t TAB_STICK = 2;
    static constexpr std::uint32_t TAB_MAX = 3;

    static constexpr std::uint32_t COST_TYPE_RUBY = 0;
    static constexpr std::uint32_t COST_TYPE_GOLD = 1;
};

}  // namespace logic::dress_room
