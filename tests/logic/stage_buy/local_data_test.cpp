/*
 * Checks the table that prices a stage by world level and play count: how the matching row is
 * chosen, which of two equal rows counts, and when the table may be loaded again. The rows go
 * through the fixture's load, and the lookups through the cost helper, which turns a missing row
 * into -1.
 */
#include "logic/stage_buy/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"

namespace {

using logic::stage_buy::local_data;

class stage_buy_table_test : public kolu_test::table_file_fixture {
protected:
    local_data& table_ = local_data::getInstance();

    // The price found for a world level and play count; -1 for none.
    int cost(int in_world_level, int in_play_count) const {
        const logic::stage_buy::stage_buy_data* row = table_.get_data(in_world_level, in_play_count);
        return row ? row->cost() : -1;
    }
};

TEST_F(stage_buy_table_test, the_row_with_the_largest_play_count_reached_wins) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"c": 2, "f": 3, "v": 5},
        null,
        {"c": 1, "f": 0, "v": 1},
        {"c": 2, "f": 6, "v": 9}
    ])"));
    // The null entry is passed over without failing the load, so three of the four entries remain.
    EXPECT_EQ(3u, table_.max_size());

    // The index is the play count: nothing below 3, then 5 until the row for 6 takes over with 9.
    // The rows of another world level never fill a gap.
    const int expected[] = {-1, -1, -1, 5, 5, 5, 9, 9, 9, 9};
    for (int plays = 0; plays < 10; ++plays) EXPECT_EQ(expected[plays], cost(2, plays)) << plays;
    EXPECT_EQ(1, cost(1, 0));
    EXPECT_EQ(-1, cost(3, 10));
    const logic::stage_buy::stage_buy_data* row = table_.get_data(2, 7);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->world());
    EXPECT_EQ(6, row->fail_count());
}

TEST_F(stage_buy_table_test, of_equal_play_counts_the_later_row_wins) {
    ASSERT_EQ(report::loaded,
              load(table_, local_data::FILENAME, R"([{"c": 1, "f": 3, "v": 5}, {"c": 1, "f": 3, "v": 7}])"));
    EXPECT_EQ(7, cost(1, 4));
}

TEST_F(stage_buy_table_test, loads_once_but_again_after_a_failure) {
    // A failed load leaves the table unloaded, which is what permits the retry. After a success
    // further loads are ignored, so the price stays 5 and not 8.
    EXPECT_EQ(report::failed, load(table_, local_data::FILENAME, ""));
    EXPECT_FALSE(table_.is_loaded());
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"c": 1, "f": 3, "v": 5}])"));
    EXPECT_EQ(report::none, load(table_, local_data::FILENAME, R"([{"c": 1, "f": 3, "v": 8}])"));
    EXPECT_EQ(5, cost(1, 3));
}

}  // namespace
