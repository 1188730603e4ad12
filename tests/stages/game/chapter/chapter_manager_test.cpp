/*
 * Tests the quota that spreads a chapter's items over the places offered for them.
 * set_chapter_item_info takes the quota of a row and the number of offers to expect, and each
 * add_chapter_item_count call then answers whether that offer becomes an item. The manager is a
 * singleton that keeps its counts between calls, so each test sets the quota before it offers
 * anything. Chance decides which offers win, while the total must come out exact.
 */
#include "stages/game/chapter/chapter_manager.h"

#include <gtest/gtest.h>

#include "runtime/core/loop.h"
#include "stages/game/chapter/chapter_data.h"

namespace {

using logic::tile::tile_enum;
using stages::game::chapter::chapter_data;
using stages::game::chapter::chapter_manager;

// A row with nothing but its item count; the other keys keep their defaults.
chapter_data chapter_with_quota(std::uint32_t in_count) {
    chapter_data chapter;
    chapter.load(rt::json_value::parse(R"({"count": )" + std::to_string(in_count) + "}"));
    return chapter;
}

TEST(chapter_manager_test, a_quota_of_two_over_four_offers_always_places_exactly_two) {
    const chapter_data chapter = chapter_with_quota(2);
    chapter_manager& quota = chapter_manager::getInstance();
    // Forty seeds give different draws, and the sum must be 2 for each of them. If chance has
    // passed over too many offers, the last ones have to be taken: after two refusals out of four,
    // both remaining offers must succeed.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        rt::loop::reset(rt::clock::mode::stepped, seed);
        ASSERT_TRUE(quota.set_chapter_item_info(&chapter.item_data(), 4));
        int placed = 0;
        // The answer is a bool, so adding it counts the offers that were accepted.
        for (int offer = 0; offer < 4; ++offer) placed += quota.add_chapter_item_count(tile_enum::TILE_ITEM_STAR);
        EXPECT_EQ(2, placed) << "seed " << seed;
    }
}

// A null quota is refused outright, while a quota of 0 is accepted and then refuses its offers. In
// these refusals the remaining count stays at 3, so a refused kind does not use up a chance meant
// for a real item.
TEST(chapter_manager_test, refusals_leave_the_counts_alone) {
    chapter_manager& quota = chapter_manager::getInstance();
    EXPECT_FALSE(quota.set_chapter_item_info(nullptr, 3));
    const chapter_data none = chapter_with_quota(0);
    ASSERT_TRUE(quota.set_chapter_item_info(&none.item_data(), 3));
    EXPECT_FALSE(quota.add_chapter_item_count(tile_enum::TILE_MAKE_EMPTY));
    EXPECT_EQ(3u, quota.item_info().remain_item_count());

    const chapter_data one = chapter_with_quota(1);
    ASSERT_TRUE(quota.set_chapter_item_info(&one.item_data(), 3));
    // A coin or a creature is no item: refused and not counted.
    EXPECT_FALSE(quota.add_chapter_item_count(tile_enum::TILE_COIN));
    EXPECT_FALSE(quota.add_chapter_item_count(tile_enum::TILE_NORMAL_1));
    EXPECT_EQ(3u, quota.item_info().remain_item_count());
    EXPECT_EQ(0u, quota.item_info().used_item_count());
}

TEST(chapter_manager_test, offers_beyond_those_counted_fill_the_quota_instead_of_wrapping_the_count) {
    rt::loop::reset(rt::clock::mode::stepped, 7);
    const chapter_data chapter = chapter_with_quota(2);
    chapter_manager& quota = chapter_manager::getInstance();
    // No offers are announced although the quota is 2. The remaining count is unsigned and already
    // 0, so taking one off would wrap it; it stays at 0, the first two offers are accepted, and
    // the third finds the quota used up.
    ASSERT_TRUE(quota.set_chapter_item_info(&chapter.item_data(), 0));
    EXPECT_TRUE(quota.add_chapter_item_count(tile_enum::TILE_ITEMBOX_THUNDER));
    EXPECT_TRUE(quota.add_chapter_item_count(tile_enum::TILE_ITEM_FEVER1));
    EXPECT_FALSE(quota.add_chapter_item_count(tile_enum::TILE_ITEM_FEVER1));
    EXPECT_EQ(0u, quota.item_info().remain_item_count());
}

}  // namespace
