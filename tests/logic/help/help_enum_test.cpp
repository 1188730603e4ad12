/*
 * Checks the conversions between game numbers and help types, and which help type numbers exist.
 * Items convert both ways, while monsters, first-use guides and story tutorials are checked one
 * way only. Numbers without a counterpart must give the matching "none" value, so the tests cover
 * gaps as well as hits.
 */
#include "logic/help/help_enum.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using logic::help::help_enum;
using logic::help::help_type;
using logic::help::to_number;

TEST(help_enum, items_and_monsters_convert_to_their_helps_and_back) {
    // Each pair is checked in both directions, so no two items may share a help. Item 0 is a real
    // item with help 8: callers must compare with ITEM_NONE instead of treating 0 as no item.
    const std::pair<std::uint32_t, std::uint32_t> items[] = {{0, 8}, {2, 18}, {3, 19}, {7, 7}, {9, 6}, {10, 9}};
    for (const auto& [item, help] : items) {
        EXPECT_EQ(help, to_number(help_enum::convert_item_type(item))) << item;
        EXPECT_EQ(item, help_enum::convert_to_item_type(help_type{help})) << help;
    }
    EXPECT_EQ(help_enum::TYPE_NONE, help_enum::convert_item_type(4));
    EXPECT_EQ(help_enum::ITEM_NONE, help_enum::convert_to_item_type(help_enum::TYPE_NONE));

    EXPECT_EQ(help_enum::TYPE_ITEM_FIRST_TIME_STOP, help_enum::convert_item_first_type(2));
    EXPECT_EQ(help_enum::TYPE_ITEM_FIRST_FIREWORK, help_enum::convert_item_first_type(7));
    EXPECT_EQ(help_enum::TYPE_ITEM_FIRST_BRIDGE, help_enum::convert_item_first_type(9));
    // The thunder item has a help popup but no first-use guide.
    EXPECT_EQ(help_enum::TYPE_NONE, help_enum::convert_item_first_type(0));

    EXPECT_EQ(help_enum::TYPE_MONSTER_SICKLE, help_enum::convert_monster_type(2));
    // Monsters have their own numbering: 0 has no help here, though item 0 has one.
    EXPECT_EQ(help_enum::TYPE_NONE, help_enum::convert_monster_type(0));
}

TEST(help_enum, story_types_start_their_tutorials) {
    const std::pair<std::uint32_t, std::uint32_t> stories[] = {
        {25, 1}, {26, 3}, {33, 10}, {50, 16}, {55, 21}, {57, 22}, {63, 28},
        {68, 29}, {76, 37}, {83, 38}, {85, 40}, {91, 46}, {95, 47}};
    for (const auto& [help, tutorial] : stories) EXPECT_EQ(tutorial, help_enum::convert_to_tuto_type(help_type{help})) << help;
    // No story leads to tutorial 39; the unused 84 and the help tips start nothing.
    for (std::uint32_t help = 0; help < 100; ++help) EXPECT_NE(39u, help_enum::convert_to_tuto_type(help_type{help}));
    // A result of 0 means no tutorial. 24, 34, 56 and 92 lie right beside story types, which
    // catches a conversion that works by ranges.
    for (std::uint32_t help : {0u, 24u, 34u, 56u, 84u, 92u, 99u})
        EXPECT_EQ(0u, help_enum::convert_to_tuto_type(help_type{help})) << help;
}

}  // namespace

namespace help_enum_known {
namespace {

// The seen list's bound: the types the game has, and no other number.
TEST(help_enum, the_games_types_are_none_and_every_number_to_the_last_but_84) {
    std::size_t known = 0;
    // Scans far past the last type so that a stray known number would raise the count. As 84 is
    // left out, TYPE_COUNT is one less than the last number plus one, and so cannot serve as an
    // upper bound for type numbers.
    for (std::uint32_t number = 0; number < 1000; ++number)
        known += logic::help::help_enum::is_known(logic::help::help_type{number}) ? 1 : 0;
    EXPECT_EQ(logic::help::help_enum::TYPE_COUNT, known);
    EXPECT_TRUE(logic::help::help_enum::is_known(logic::help::help_enum::TYPE_NONE));
    EXPECT_TRUE(logic::help::help_enum::is_known(logic::help::help_enum::TYPE_TUTORIAL_COMPLETE));
    EXPECT_FALSE(logic::help::help_enum::is_known(logic::help::help_type{84}));
    EXPECT_FALSE(logic::help::help_enum::is_known(logic::help::help_type{100}));
}

}  // namespace
}  // namespace help_enum_known
