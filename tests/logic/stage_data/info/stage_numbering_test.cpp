/*
 * Loads small world tables and checks the level each stage gets from them. Numbering goes through
 * the worlds in turn and along each world's main path, following the first stage named in "next",
 * and the count runs on from one world into the next. Stages the path does not take read -1 unless
 * a free level is left for them.
 */
#include "logic/stage_data/info/stage_numbering.h"

#include <gtest/gtest.h>

#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/world_tables_fixture.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::stage_data::info::stage_info_manager;

struct stage_numbering_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};
    stage_info_manager& records = stage_info_manager::getInstance();
};

TEST_F(stage_numbering_test, levels_run_on_from_world_to_world_once_the_tables_are_in) {
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache()));
    // World 0's main path takes 1 to 3, stage 151 takes 4, and so the next world starts at 5.
    EXPECT_EQ(records.get_level(101), 1);
    EXPECT_EQ(records.get_level(102), 2);
    EXPECT_EQ(records.get_level(103), 3);
    EXPECT_EQ(records.get_level(150), -1) << "a side stage whose level the main path took";
    EXPECT_EQ(records.get_level(151), 4) << "after a side stage: the next free level of its world";
    EXPECT_EQ(records.get_level(201), 5);
    EXPECT_EQ(records.get_level(202), 6);
    EXPECT_EQ(records.get_data(202)->depth(), 0u);
    EXPECT_EQ(records.last_level(), 6u);
    EXPECT_EQ(records.get_level(900), -1) << "a stage on no map";
}

TEST_F(stage_numbering_test, swapping_the_next_order_swaps_which_branch_is_numbered) {
    kolu_test::world_tables tables;
    // Stage 101 names 150 first, so 150 gets level 2 and 102, named second, gets none.
    tables.world = R"([{"i": 0, "data": [{"index": 101, "next": "150,102"}, {"index": 102}, {"index": 150}]}])";
    tables.all_world = R"({"data": [{"index": 0}]})";
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache(), tables));
    EXPECT_EQ(records.get_level(150), 2);
    EXPECT_EQ(records.get_level(102), -1);
}

TEST_F(stage_numbering_test, worlds_without_positions_or_rows_number_nothing_and_circles_end) {
    kolu_test::world_tables tables;
    // World 1 has no positions; world 2 no row; world 3 loops back to its
    // middle through a second link and must not be walked for ever.
    tables.world = R"([
        {"i": 0, "data": [{"index": 1, "next": "2"}, {"index": 2}]},
        {"i": 1, "data": [{"index": 11}]},
        {"i": 3, "data": [{"index": 31, "next": "32"}, {"index": 32, "next": "33"}, {"index": 33, "next": "34,32"}]}])";
    tables.all_world = R"({"data": [{"index": 0, "next": "1"}, {"index": 1, "next": "2"}, {"index": 2, "next": "3"}, {"index": 3}]})";
    tables.worldmap = R"([{"index": 0}, {"index": 2}, {"index": 3}])";
    ASSERT_TRUE(kolu_test::load_world_tables(dirs.cache(), tables));
    // World 0 uses up levels 1 and 2.
    EXPECT_EQ(records.get_level(2), 2);
    EXPECT_EQ(records.get_level(11), -1);
    // Worlds 1 and 2 use no level, so stage 31 follows with 3, then 32 with 4, 33 with 5 and 34
    // with 6. The link from 33 back to 32 numbers nothing again, which the last level of 6
    // confirms.
    EXPECT_EQ(records.get_level(31), 3);
    EXPECT_EQ(records.get_level(34), 6);
    EXPECT_EQ(records.last_level(), 6u);
}

}  // namespace
