/*
 * Loads small JSON tables through the fixture and checks that a row's position is its level, with
 * numbers converted on the way in.
 */
#include "logic/level/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"

namespace {

using logic::level::local_data;

class level_table_test : public kolu_test::table_file_fixture {
protected:
    local_data& table_ = local_data::getInstance();
};

TEST_F(level_table_test, an_empty_table_has_no_level) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, "[]"));
    EXPECT_EQ(nullptr, table_.get_level(0));
    // The highest level is the row count less one, so 0 rows wrap around to the largest 32-bit
    // value.
    EXPECT_EQ(4294967295u, table_.max_level());
}

TEST_F(level_table_test, row_k_is_level_k) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"score": 0, "gold": 0, "exp": 0},
        {"score": 1000, "gold": "100", "exp": 50.5}
    ])"));
    ASSERT_EQ(2u, table_.data().size());
    EXPECT_EQ(1u, table_.max_level());
    const logic::level::level_data* level = table_.get_level(1);
    ASSERT_NE(nullptr, level);
    EXPECT_EQ(1000u, level->score());
    // A number in quotes is accepted, and 50.5 loses its fraction.
    EXPECT_EQ(100u, level->gold());
    EXPECT_EQ(50u, level->exp());
    EXPECT_EQ(nullptr, table_.get_level(2));
}

TEST_F(level_table_test, a_null_row_fails_the_load) {
    EXPECT_EQ(report::failed, load(table_, local_data::FILENAME, R"([{"score": 1}, null])"));
    // The row read before the null stays in the table after the failure.
    EXPECT_EQ(1u, table_.data().size());
}

}  // namespace
