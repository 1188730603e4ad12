/*
 * Checks how the chapter table turns JSON rows into chapter data, when it accepts a load, and how
 * a stage adds up lengths from it. The table is a singleton that loads once, so the fixture resets
 * it before each test. Rows are then read through load and looked up by index, with missing or
 * unusable values replaced by defaults. A creature list of the wrong type is the exception and
 * fails the whole load.
 */
#include "stages/game/chapter/local_data.h"

#include <gtest/gtest.h>

#include "logic/stage_data/data/stage_data.h"
#include "logic/table_file_fixture.h"
#include "stages/game/chapter/chapter_entries.h"

namespace {

using stages::game::chapter::chapter_data;
using stages::game::chapter::local_data;

class chapter_table_test : public kolu_test::table_file_fixture {
protected:
    chapter_table_test() { table_.reset_load(); }
    local_data& table_ = local_data::getInstance();
};

TEST_F(chapter_table_test, rows_read_their_keys_with_the_defaults_of_missing_ones) {
    // The first row fills in its keys, with the length given as text to show that "30" reads as
    // 30. The second holds values out of range, the third a word where a number belongs, and the
    // fourth repeats an index that is already taken.
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"index": 11, "name": "gentle", "dist": "30", "speed_start": 40, "speed_end": 60.5, "clear": 12,
         "o": 3, "lock": 5, "lock_auto_show": true, "special_tile": 7, "sas": 1, "sx2": 2, "sx2a": false,
         "p_r": 25, "count": 2, "tile": "0,1,1,0,1",
         "wall": {"max": 2, "a": {"type": 5, "count": 3}, "b": {"type": 9, "count": 1}},
         "monster": {"max": 4, "0": {"type": 1, "count": 2}}},
        {"clear": -5, "o": 0, "tile": "1,true,1"},
        {"clear": "fast"},
        {"index": 2, "dist": 99}
    ])"));
    ASSERT_EQ(4u, table_.data().size());
    const chapter_data* first = table_.get_data_using_index(11);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("gentle", first->name());
    EXPECT_EQ(30u, first->dist());
    EXPECT_DOUBLE_EQ(40, first->speed_start());
    EXPECT_DOUBLE_EQ(60.5, first->speed_end());
    EXPECT_DOUBLE_EQ(12, first->clear_probability());
    EXPECT_EQ(3u, first->score_offset());
    EXPECT_DOUBLE_EQ(5, first->lock());
    EXPECT_TRUE(first->lock_auto_show());
    EXPECT_TRUE(first->special_tile_auto_show());
    EXPECT_FALSE(first->special_tile_x2_auto_show());
    EXPECT_DOUBLE_EQ(25, first->bread_appear_ratio());
    EXPECT_EQ(2u, first->item_data().count());
    // A flag counts only if it is exactly 1, and enable_tile_count is the number of flags set,
    // here 3 of 5. In the second row the word true therefore reads as off, which leaves 2 of 3.
    EXPECT_EQ((std::vector<bool>{false, true, true, false, true}), first->tiles());
    EXPECT_EQ(3u, first->enable_tile_count());
    EXPECT_EQ(2u, first->wall_max_count());
    ASSERT_EQ(2u, first->wall_data().size());
    EXPECT_EQ(5u, first->wall_data()[0].type());
    EXPECT_EQ(3u, first->wall_data()[0].count());
    EXPECT_EQ(4u, first->monster_max_count());
    ASSERT_EQ(1u, first->monster_data().size());

    // Without "index" a row takes its place; a later row stating the same
    // number is never found.
    const chapter_data* second = table_.get_data_using_index(1);
    ASSERT_NE(nullptr, second);
    // Values below the range are raised to its lower end: a clear chance of -5 becomes 0 and a
    // score offset of 0 becomes 1.
    EXPECT_DOUBLE_EQ(0, second->clear_probability());
    EXPECT_EQ(1u, second->score_offset());
    EXPECT_EQ((std::vector<bool>{true, false, true}), second->tiles());
    EXPECT_EQ(2u, second->enable_tile_count());
    // A missing speed or lock chance reads 0, never a value that poisons the board's sums.
    EXPECT_DOUBLE_EQ(0, second->speed_start());
    EXPECT_DOUBLE_EQ(0, second->lock());
    EXPECT_TRUE(second->tiles().size() == 3 && second->wall_data().empty() && 0 == second->wall_max_count());
    // The third row sits at place 2 and so holds index 2. The length 0 shows that it was found and
    // not the fourth row, which states index 2 with a length of 99.
    EXPECT_EQ(0u, table_.get_data_using_index(2)->dist());
    EXPECT_DOUBLE_EQ(0, table_.get_data_using_index(2)->clear_probability());
    EXPECT_EQ(nullptr, table_.get_data_using_index(12));
    // The limit follows the number of rows, not the highest index: with four rows 4 is already
    // past the end, although a row with index 11 exists.
    EXPECT_TRUE(table_.is_surpass_max_level(4));
    EXPECT_FALSE(table_.is_surpass_max_level(3));
}

// One bad row fails the load even though the row before it is fine, and the table stays open for
// another try without a reset. After a success the next load answers none and the old length of 7
// remains.
TEST_F(chapter_table_test, it_loads_once_and_a_creature_list_that_is_no_text_breaks_it) {
    ASSERT_EQ(report::failed, load(table_, local_data::FILENAME, R"([{"dist": 1}, {"tile": [1, 1]}])"));
    EXPECT_FALSE(table_.is_loaded());
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"dist": 7}])"));
    EXPECT_EQ(report::none, load(table_, local_data::FILENAME, R"([{"dist": 8}])"));
    EXPECT_EQ(7u, table_.get_data_using_index(0)->dist());
}

TEST_F(chapter_table_test, stages_sum_their_chapter_lengths_from_it) {
    stages::game::chapter::chapter_entries::install();
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"index": 11, "dist": 30}, {"index": 12, "dist": 40}])"));
    logic::stage_data::data::stage_data stage;
    ASSERT_TRUE(stage.load(rt::json_value::parse(R"({"i": 101, "c": "11,12,13"})")));
    // Chapters 11 and 12 give 30 + 40 = 70; chapter 13 has no row and adds nothing instead of
    // spoiling the sum.
    EXPECT_EQ(70u, stage.chapter_distance());
}

}  // namespace
