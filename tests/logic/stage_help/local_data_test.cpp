/*
 * Loads one help table from JSON text and checks that, of two rows for the same world, the lookup
 * returns the earlier one, and that loading a second time reports none.
 */
#include "logic/stage_help/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"

namespace {

using help_table = logic::stage_help::local_data;

class stage_help_table_test : public kolu_test::table_file_fixture {
protected:
    help_table& table_ = help_table::getInstance();
};

TEST_F(stage_help_table_test, the_first_row_of_a_world_level_is_found) {
    ASSERT_EQ(report::loaded, load(table_, help_table::FILENAME, R"([
        null,
        {"c": 2, "f": 3, "v": 4, "o": 1},
        {"c": 2, "f": 5, "v": 9, "o": 2}
    ])"));
    // The array has three entries but the null one adds no row, hence 2.
    EXPECT_EQ(2u, table_.max_size());
    const logic::stage_help::stage_help_data* row = table_.get_data(2);
    ASSERT_NE(nullptr, row);
    EXPECT_EQ(2, row->world());
    EXPECT_EQ(3, row->fail_count());
    EXPECT_EQ(4, row->cost());
    EXPECT_EQ(1, row->fail_count_offset());
    EXPECT_EQ(nullptr, table_.get_data(1));
    EXPECT_EQ(report::none, load_again(table_));
}

}  // namespace
