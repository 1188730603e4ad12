/*
 * Checks that counts made during a run are held back by front() and reach progress() in one
 * commit, and how condition texts are worded. The add_value calls turn a broken tile or a used
 * item into entries of achievement, condition and amount, and add_reserved_value() passes them on
 * and empties the list. Whether the current level accepts a condition is decided at that commit,
 * not when it is reserved.
 */
#include "logic/achievement/achievement_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "logic/achievement/achievement_fixture.h"
#include "logic/util/util.h"

namespace {

using logic::achievement::achievement_manager;

class achievement_reserve_test : public kolu_test::achievement_fixture {
protected:
    // A missing list and an empty one look the same here, so a test that needs the difference asks
    // front().reserved() directly.
    std::vector<std::tuple<int, int, int>> reserved() const {
        std::vector<std::tuple<int, int, int>> list;
        if (front().reserved())
            for (const auto& each : *front().reserved()) list.emplace_back(each.index, each.condition_index, each.value);
        return list;
    }
};

TEST_F(achievement_reserve_test, a_run_reserves_in_order_of_first_reservation_and_commits_once) {
    EXPECT_FALSE(front().add_reserved_value());
    // Five breaks merge into the single entry {4, 9, 5}. Each use of item 9 adds to two
    // achievements, 7 and 6, and kind 30 reserves nothing.
    for (int k = 0; k < 5; ++k) front().add_value_tile_break(7, 1);
    front().add_value_use_item(9);
    front().add_value_use_item(9);
    EXPECT_FALSE(front().add_value_tile_break(30, 1));
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{4, 9, 5}, {7, 15, 2}, {6, 12, 2}}), reserved());
    // Nothing counts before the commit.
    EXPECT_EQ(0, progress().get_current_value(4));
    ASSERT_TRUE(front().add_reserved_value());
    EXPECT_EQ(5, progress().get_current_value(4));
    EXPECT_EQ(2, progress().get_current_value(7));
    EXPECT_EQ(2, progress().get_current_value(6));
    EXPECT_FALSE(front().reserved().has_value());
    // The second commit of a settled run ("back" after the result) is empty.
    EXPECT_FALSE(front().add_reserved_value());
    EXPECT_EQ(5, progress().get_current_value(4));
}

TEST_F(achievement_reserve_test, what_the_progress_refuses_is_dropped_at_the_commit) {
    // Creature kind 2 while achievement 3's level counts kind 1; item 3 has
    // no condition of its own.
    front().add_value_tile_break(2, 4);
    // The same achievement under another condition gets its own entry, so {3, 4, 4} and {3, 3, 1}
    // stay apart.
    front().add_value_tile_break(1, 1);
    front().add_value_tile_break(25, 2);
    front().add_value_use_item(3);
    front().reserve_value_in_game(11, 19, 1);
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{3, 4, 4}, {3, 3, 1}, {2, 2, 2}, {7, 15, 1}, {6, -1, 1}, {11, 19, 1}}),
              reserved());
    // The commit succeeds even though some entries are refused.
    ASSERT_TRUE(front().add_reserved_value());
    // The 4 reserved under condition 4 is lost and the 1 under condition 3 counts, so the total is
    // 1 and not 5.
    EXPECT_EQ(1, progress().get_current_value(3));
    EXPECT_EQ(1, progress().get_current_value(7));
    EXPECT_EQ(0, progress().get_current_value(6));
    EXPECT_EQ(0, progress().get_current_value(11));
}

// The language table's own texts, filled.
TEST_F(achievement_reserve_test, condition_texts_name_what_they_count) {
    struct row {
        int condition;
        std::string text;
    };
    for (const row& r : {row{1, "총 100m 달리기"}, row{3, "케이크 100개 없애기"}, row{9, "솜뭉치 100개 없애기"},
                         row{12, "다리 100번 사용하기"}, row{17, "5개 맞추기 100번 사용하기"},
                         row{19, "부활 100번 사용하기"}, row{18, "수정 100개 사용하기"}, row{20, ""}, row{-1, ""}})
        EXPECT_EQ(r.text, achievement_manager::str_condition(r.condition, 100)) << r.condition;
    // The survival score alone is written with its thousands marked.
    EXPECT_EQ("총 " + logic::util::util::convert_num(1234567) + "점 달성하기", achievement_manager::str_condition(0, 1234567));
}

}  // namespace
