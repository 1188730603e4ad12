/*
 * Pins down how reward types are sorted: which may go into the message box, which stand for an
 * item and which for a costume. The item pairs are checked in both directions from one list, and a
 * number that names no item or costume converts to -1. The functions are called on the class
 * itself, so no fixture is needed.
 */
#include "logic/reward/reward_enum.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "logic/item/item_enum.h"

namespace {

using logic::reward::reward_enum;
using logic::item::item_enum;

TEST(reward_enum, only_the_three_unlocks_are_kept_out_of_the_message_box) {
    // Runs on past the named types on purpose: a type nobody has named counts as receivable, and
    // only the three unlocks are held back.
    for (std::uint32_t type = 0; type <= 30; ++type) {
        const bool unlock = type == reward_enum::TYPE_OPEN_SURVIVAL_MODE || type == reward_enum::TYPE_ADD_CARD_SLOT ||
                            type == reward_enum::TYPE_OPEN_CARD_SHOP;
        EXPECT_EQ(!unlock, reward_enum::is_enable_receive(type)) << type;
    }
    EXPECT_TRUE(reward_enum::is_enable_receive(UINT32_MAX));
}

TEST(reward_enum, the_six_item_types_convert_both_ways_and_nothing_else_converts) {
    struct pair {
        std::uint32_t type;
        std::uint32_t item;
    };
    const pair items[] = {
        {4, item_enum::ITEM_THUNDER},   {5, item_enum::ITEM_BRIDGE},     {6, item_enum::ITEM_FIREWORK},
        {7, item_enum::ITEM_MAGIC_DICE}, {8, item_enum::ITEM_TILE_MINUS}, {9, item_enum::ITEM_TIME_STOP},
    };
    // Pins the item numbers, since the two numberings do not run alike: type 5 is item 9, while
    // item 5 has no type.
    EXPECT_EQ(0u, item_enum::ITEM_THUNDER);
    EXPECT_EQ(9u, item_enum::ITEM_BRIDGE);
    EXPECT_EQ(7u, item_enum::ITEM_FIREWORK);
    EXPECT_EQ(3u, item_enum::ITEM_MAGIC_DICE);
    EXPECT_EQ(10u, item_enum::ITEM_TILE_MINUS);
    EXPECT_EQ(2u, item_enum::ITEM_TIME_STOP);
    for (const pair& p : items) {
        EXPECT_EQ(static_cast<std::int32_t>(p.item), reward_enum::convert_to_item_index(p.type)) << p.type;
        EXPECT_EQ(static_cast<std::int32_t>(p.type), reward_enum::convert_from_item_index(p.item)) << p.item;
    }
    // 3 and 10 lie just outside the item types 4 to 9.
    for (std::uint32_t type : {0u, 3u, 10u, 15u, 21u, 22u, UINT32_MAX})
        EXPECT_EQ(-1, reward_enum::convert_to_item_index(type)) << type;
    // 1, 4, 5, 6 and 8 name no item; 100 and 101 are pictures of the run's pickups.
    for (std::uint32_t item : {1u, 4u, 5u, 6u, 8u, 11u, item_enum::ITEM_INGAME_STAR,
                               item_enum::ITEM_INGAME_FEVER_POTION, item_enum::ITEM_NONE})
        EXPECT_EQ(-1, reward_enum::convert_from_item_index(item)) << item;
}

TEST(reward_enum, the_three_costume_types_give_their_full_sets) {
    EXPECT_EQ(1, reward_enum::convert_to_dress_index(reward_enum::TYPE_DRESS_MAGICIAN));
    EXPECT_EQ(2, reward_enum::convert_to_dress_index(reward_enum::TYPE_DRESS_VIKING));
    EXPECT_EQ(3, reward_enum::convert_to_dress_index(reward_enum::TYPE_DRESS_GREENBEAR));
    for (std::uint32_t type : {0u, 1u, 2u, 3u, 14u, 18u, 22u})
        EXPECT_EQ(-1, reward_enum::convert_to_dress_index(type)) << type;
}

}  // namespace
