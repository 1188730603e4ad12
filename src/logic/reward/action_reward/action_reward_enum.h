/*
 * Numbers the actions, both as keys of the action reward table and as the type sent when a reward
 * is asked of the server.
 */
#pragma once
// The fixed player actions that pay a reward.
#include <cstdint>

namespace logic::reward::action_reward {

struct action_reward_enum {
    static constexpr std::uint32_t TYPE_START = 0;
    static constexpr std::uint32_t TYPE_LEVEL_UP_GOLD = 0;
    static constexpr std::uint32_t TYPE_LEVEL_UP_RUBY = 1;
    static constexpr std::uint32_t TYPE_OVERTAKE_SHARE = 2;
    static constexpr std::uint32_t TYPE_REVIEW_WRITE1 = 3;
    static constexpr std::uint32_t TYPE_REVIEW_WRITE2 = 4;
    static constexpr std::uint32_t TYPE_TUTORIAL_END = 5;
    static constexpr std::uint32_t TYPE_TICKET_SHOP_ENTER_FIRST = 6;
    // One past the last action: valid numbers run from TYPE_START to 6.
    static constexpr std::uint32_t TYPE_END = 7;
};

}  // namespace logic::reward::action_reward
