#pragma once
// The package offers' vocabulary: the six offer types, and the content
// types a package's goods list is made of with their display names and the
// reward types they stand for.
#include <cstdint>
#include <string>

namespace logic::shop {

struct package_enum {
    // The offers, in the order they are built and checked.
    static constexpr std::int32_t TYPE_START = 0;
    static constexpr std::int32_t TYPE_FIRST = 0;
    static constexpr std::int32_t TYPE_VIP = 1;
    static constexpr std::int32_t TYPE_HEART = 2;
    static constexpr std::int32_t TYPE_CARD_NORMAL = 3;
    static constexpr std::int32_t TYPE_CARD_PREMIUM = 4;
    static constexpr std::int32_t TYPE_ITEM = 5;
    static constexpr std::int32_t TYPE_END = 6;

    // What a package holds, entry by entry.
    static constexpr std::uint32_t PACKAGE_TYPE_GOLD = 0;
    static constexpr std::uint32_t PACKAGE_TYPE_RUBY = 1;
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_THUNDER = 2;
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_BRIDGE = 3;
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_FIREWORK = 4;
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_MAGIC_DICE = 5;
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_TIME_STOP = 6;
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_TILE_MINUS = 7;
    // Thunder, bridge and firework, the count of each.
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_KIND3 = 8;
    // All six boosters, the count of each.
    static constexpr std::uint32_t PACKAGE_TYPE_ITEM_ALL = 9;
    static constexpr std::uint32_t PACKAGE_TYPE_DRESS_MAGICIAN = 10;
    static constexpr std::uint32_t PACKAGE_TYPE_DRESS_VIKING = 11;
    static constexpr std::uint32_t PACKAGE_TYPE_DRESS_GREENBEAR = 12;
    static constexpr std::uint32_t PACKAGE_TYPE_PICK_CARD_NORMAL = 13;
    static constexpr std::uint32_t PACKAGE_TYPE_PICK_CARD_RARE = 14;
    static constexpr std::uint32_t PACKAGE_TYPE_PICK_CARD_ABOVE_A = 15;
    static constexpr std::uint32_t PACKAGE_TYPE_HEART = 16;

    static bool is_offer_type(std::int32_t in_type) { return TYPE_START <= in_type && in_type < TYPE_END; }
    // The content's display name; "" for a costume set or an unknown type.
    static std::string get_name(std::uint32_t in_type);
    // The reward type the content stands for; -1 where it has none (the
    // booster groups, hearts, an unknown type).
    static std::int32_t convert_to_reward_type(std::uint32_t in_type);
};

}  // namespace logic::shop
