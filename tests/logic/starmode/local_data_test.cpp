/*
 * Checks how the starmode table turns JSON rows into distances by level, what it answers before a
 * load, and what is left when a row is null.
 */
#include "logic/starmode/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"

namespace {

using logic::starmode::local_data;

class starmode_table_test : public kolu_test::table_file_fixture {
protected:
    local_data& table_ = local_data::getInstance();
};

TEST_F(starmode_table_test, rows_are_levels_and_the_last_row_is_the_top_level) {
    // With no rows the top level is 0 - 1 in unsigned 32-bit arithmetic, which wraps to
    // 4294967295.
    EXPECT_EQ(4294967295u, table_.max_level());
    EXPECT_EQ(0u, table_.get_distance(0));

    // A distance may be a number, a number in quotes or a fraction, which is cut down: 12.9 gives
    // 12.
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"d": 8}, {"d": "10"}, {"d": 12.9}])"));
    EXPECT_EQ(2u, table_.max_level());
    EXPECT_EQ(8u, table_.get_distance(0));
    EXPECT_EQ(10u, table_.get_distance(1));
    EXPECT_EQ(12u, table_.get_distance(2));
    EXPECT_EQ(0u, table_.get_distance(3));
}

TEST_F(starmode_table_test, a_null_row_fails_the_load_and_keeps_the_levels_before_it) {
    // Loading stops at the null, so the 8 before it stays and the 12 behind it is not stored.
    EXPECT_EQ(report::failed, load(table_, local_data::FILENAME, R"([{"d": 8}, null, {"d": 12}])"));
    EXPECT_EQ(0u, table_.max_level());
    EXPECT_EQ(8u, table_.get_distance(0));
    EXPECT_EQ(0u, table_.get_distance(1));
}

}  // namespace
