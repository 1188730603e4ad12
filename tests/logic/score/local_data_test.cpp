/*
 * Loads small JSON score tables through the fixture's load, which reports loaded or failed, and
 * reads the points back for each event with get_score. The inputs are a list of rows, an object
 * holding one row, and a text that breaks off. Event types index KEYS, the JSON key names, and an
 * event without a usable value scores 0.
 */
#include "logic/score/local_data.h"

#include <gtest/gtest.h>

#include "logic/table_file_fixture.h"

namespace {

using logic::score::local_data;
using logic::score::score_enum;
using logic::score::score_type;

class score_table_test : public kolu_test::table_file_fixture {
protected:
    local_data& table_ = local_data::getInstance();
};

TEST_F(score_table_test, every_event_scores_0_before_the_table_has_loaded) {
    // The bound is inclusive, so TYPE_COUNT itself, which has no key, is asked for too and must
    // also score 0.
    for (std::uint32_t type = 0; type <= score_enum::TYPE_COUNT; ++type) EXPECT_EQ(0u, table_.get_score(score_type{type}));
}

TEST_F(score_table_test, the_last_row_sets_every_event_and_values_are_cut_to_whole_points) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([
        {"t": 99, "d": 99, "mc_d": 99},
        {"t": 10, "d": 12.7, "f_t33": "15", "s_d": -4, "sd_t": "many", "mc_d": 24}
    ])"));

    // The 10 replaces the 99 of the row before it. Below, 12.7 is cut to 12 and the text "15" is
    // read as a number.
    EXPECT_EQ(10u, table_.get_score(score_enum::TYPE_ONE_TILE));
    EXPECT_EQ(12u, table_.get_score(score_enum::TYPE_DISTANCE));
    EXPECT_EQ(15u, table_.get_score(score_enum::TYPE_FEVER_ADD_TILE_3x3));
    EXPECT_EQ(24u, table_.get_score(score_enum::TYPE_MISSION_CLEAR_DISTANCE));
    // A negative count stops at 0 rather than wrapping to billions; a word is no number.
    EXPECT_EQ(0u, table_.get_score(score_enum::TYPE_STAR_DISTANCE_PER_FEVER_GAUGE_ADD));
    EXPECT_EQ(0u, table_.get_score(score_enum::TYPE_START_DASH_ONE_TILE));
    // Keys the last row lacks score 0, whatever the earlier row said.
    EXPECT_EQ(0u, table_.get_score(score_enum::TYPE_COMBO));
    EXPECT_EQ(0u, table_.get_score(score_type{25}));
}

TEST_F(score_table_test, each_event_reads_its_own_key) {
    rt::json_value row = rt::json_value::object();
    // Each key gets its own value, 100 plus its type, so two events that share or swap keys show
    // up as a mismatch.
    for (std::uint32_t type = 0; type < score_enum::TYPE_COUNT; ++type) row[local_data::KEYS[type]] = 100 + type;
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, rt::json_value::array({row}).dump()));
    for (std::uint32_t type = 0; type < score_enum::TYPE_COUNT; ++type)
        EXPECT_EQ(100 + type, table_.get_score(score_type{type})) << local_data::KEYS[type];
}

TEST_F(score_table_test, a_damaged_file_keeps_the_table_it_had) {
    ASSERT_EQ(report::loaded, load(table_, local_data::FILENAME, R"([{"t": 10}])"));
    // The array is never closed, so the load fails as a whole. Had the table been cleared before
    // parsing, the 10 below would read 0.
    EXPECT_EQ(report::failed, load(table_, local_data::FILENAME, R"([{"t": 20}, )"));
    EXPECT_EQ(10u, table_.get_score(score_enum::TYPE_ONE_TILE));
    // The plain form reads its file on every request.
    EXPECT_EQ(report::loaded, load(table_, local_data::FILENAME, R"({"only": {"t": 30}})"));
    // The row may also sit in an object instead of an array.
    EXPECT_EQ(30u, table_.get_score(score_enum::TYPE_ONE_TILE));
}

}  // namespace
