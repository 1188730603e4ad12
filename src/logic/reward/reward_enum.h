#pragma once
// The one numbering of rewards, shared by every table, store and server
// answer that pays something: a prize is always a (type, count) pair. The
// numbers travel as plain decimals, so they never change.
#include <cstdint>

namespace logic::reward {

struct reward_enum {
    static constexpr std::uint32_t TYPE_GOLD = 0;
    static constexpr std::uint32_t TYPE_RUBY = 1;
    static constexpr std::uint32_t TYPE_HEART = 2;
    static constexpr std::uint32_t TYPE_PICK_CARD_NORMAL = 3;
    // The six booster items; the count is a number of items.
    static constexpr std::uint32_t TYPE_ITEM_THUNDER = 4;
    static constexpr std::uint32_t TYPE_ITEM_BRIDGE = 5;
    static constexpr std::uint32_t TYPE_ITEM_FIREWORK = 6;
    static constexpr std::uint32_t TYPE_ITEM_MAGIC_DICE = 7;
    static constexpr std::uint32_t TYPE_ITEM_TILE_MINUS = 8;
    static constexpr std::uint32_t TYPE_ITEM_TIME_STOP = 9;
    // Unlocks: they add nothing to the holdings, the stage that pays one
    // opens the feature.
    static constexpr std::uint32_t TYPE_OPEN_SURVIVAL_MODE = 10;
    static constexpr std::uint32_t TYPE_ADD_CARD_SLOT = 11;
    static constexpr std::uint32_t TYPE_PICK_CARD_RARE = 12;
    static constexpr std::uint32_t TYPE_OPEN_CARD_SHOP = 13;
    // The count is in hours.
    static constexpr std::uint32_t TYPE_HEART_UNLIMITED = 14;
    // Costume full sets; the count is not read.
    static constexpr std::uint32_t TYPE_DRESS_MAGICIAN = 15;
    static constexpr std::uint32_t TYPE_DRESS_VIKING = 16;
    static constexpr std::uint32_t TYPE_DRESS_GREENBEAR = 17;
    // Named only: nothing pays or shows these.
    static constexpr std::uint32_t TYPE_COUPON_PARTNER1 = 18;
    static constexpr std::uint32_t TYPE_COUPON_PARTNER2 = 19;
    static constexpr std::uint32_t TYPE_PICK_CARD_ABOVE_A = 20;
    // Tickets, the roulette currency.
    static constexpr std::uint32_t TYPE_CRYSTAL = 21;

    // Whether the message box may keep a reward of the type: every type but
    // the three unlocks, including numbers outside the table.
    static bool is_enable_receive(std::uint32_t in_type);
    // The booster item of a reward type; -1 when the type is no item.
    static std::int32_t convert_to_item_index(std::uint32_t in_type);
    // The reward type of a booster item; -1 for any other item index.
    static std::int32_t convert_from_item_index(std::uint32_t in_item_index);
    // The costume full set of a reward type; -1 when the type is no set.
    static std::int32_t convert_to_dress_index(std::uint32_t in_type);
};

}  // namespace logic::reward
