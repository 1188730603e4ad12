/*
 * Hands JSON texts straight to the stage table and checks the rows, the lookups and the event that
 * reports the outcome. The fixture's listener sorts each event into loaded or failed, and the
 * event has arrived by the time load returns, so the tests read the counters at once. One
 * malformed chapter list makes the whole table count as not loaded.
 */
#include "logic/stage_data/local_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "logic/stage_data/data/stage_data.h"
#include "support/game_settings.h"
#include "support/resource_dirs.h"

namespace {

using logic::stage_data::local_data;
using logic::stage_data::data::stage_data;

struct stage_table_test : ::testing::Test {
    kolu_test::resource_dirs dirs;
    kolu_test::game_settings settings{R"({"build_mode":"local"})"};
    local_data& table = local_data::getInstance();
    int loaded = 0;
    int failed = 0;
    // Declared after the two counters it writes, so it is set up after them and destroyed before
    // them.
    rt::subscription sub = table.add_listener(local_data::EVENT_LOADED_DATA, [this](rt::event& in_event) {
        (local_data::is_failure(in_event.data) ? failed : loaded) += 1;
    });

    void load(const std::string& in_json) { table.process_after_load(in_json, false); }
    // Takes the row's position in the table, not the stage's index: in the first test position 0
    // holds stage 10.
    const stage_data& at(std::size_t in_position) const { return *table.data().at(in_position); }
};

TEST_F(stage_table_test, rows_read_every_key_with_the_shared_conversions) {
    const std::map<std::uint32_t, std::uint32_t> dist{{4, 300}, {7, 450}};
    // The source is static, shared by all stages, and the lambda refers to the local dist. The
    // test's last line therefore takes it out again before dist goes.
    stage_data::set_chapter_dist_source([&](std::uint32_t in_id) -> std::optional<std::uint32_t> {
        auto it = dist.find(in_id);
        return dist.end() == it ? std::nullopt : std::optional<std::uint32_t>(it->second);
    });
    load(R"([
        {"i": 10, "n": "1-1", "b": "4", "t": 3, "s1": 100, "s2": 200, "s3": 300, "c": "4,7,99",
         "tl_b": [{"i": 3, "c": 20}, null, {"i": 5}], "b_t": 60, "m": 25,
         "e_i": [{"i": 2, "e": 1}, {"i": 9}], "t_b": {"0": {"b": 2, "i": 1, "p": 50}},
         "c_n": 1.5, "c_f": "2.5", "s_l1": 10, "s_l2": 20, "s_l3": 30, "s_l4": 40},
        {"i": 11, "c": ""},
        {"i": -1, "m": 0},
        {"m": -3},
        null])");
    ASSERT_EQ(loaded, 1);
    ASSERT_EQ(table.data().size(), 5u);

    const stage_data& full = at(0);
    EXPECT_EQ(full.index(), 10);
    EXPECT_EQ(full.name(), "1-1");
    EXPECT_EQ(full.base_type(), 4u) << "a numeric text";
    EXPECT_EQ(full.chapter_vec(), (std::vector<std::uint32_t>{4, 7, 99}));
    // 300 for chapter 4 and 450 for chapter 7; 99 has no row in dist.
    EXPECT_EQ(full.chapter_distance(), 750u) << "a chapter without a row adds nothing";
    // The argument is a position in the chapter list: 1 gives chapter 7, and 3 is past the end of
    // the three entries.
    EXPECT_EQ(full.get_chapter_using_index(1), 7);
    EXPECT_EQ(full.get_chapter_using_index(3), -1);
    ASSERT_EQ(full.tile_break_vec().size(), 2u) << "null goals are skipped";
    // With the null dropped, the goal for 5 moves up to position 1. It has no "c", so its count
    // reads 0.
    EXPECT_EQ(full.tile_break_vec()[1].index(), 5u);
    EXPECT_EQ(full.tile_break_vec()[1].count(), 0u);
    EXPECT_EQ(full.move_count(), 25);
    EXPECT_EQ(full.blitz_time(), 60u);
    ASSERT_EQ(full.enable_item_vec().size(), 2u);
    EXPECT_EQ(full.enable_item_vec()[0].use_type(), 1u) << "shown locked";
    EXPECT_EQ(full.enable_item_vec()[1].use_type(), 0u) << "usable";
    // Here "t_b" is an object keyed "0", not an array, and is still read as a list of one.
    ASSERT_EQ(full.take_bonus_vec().size(), 1u);
    EXPECT_EQ(full.take_bonus_vec()[0].probability(), 50u);
    EXPECT_EQ(full.chase_speed_normal(), 1.5);
    EXPECT_EQ(full.chase_speed_fast(), 2.5);
    EXPECT_EQ(full.chase_time_explosion(), 0) << "a missing real reads 0, never NaN";
    // Positions start at 0, so 3 is "s_l4". Position 4 gives no value at all, which differs from a
    // level of 0.
    EXPECT_EQ(full.get_score_lv(3), 40);
    EXPECT_FALSE(full.get_score_lv(4));

    EXPECT_EQ(at(1).chapter_vec(), (std::vector<std::uint32_t>{0})) << "the empty text is the one chapter 0";
    EXPECT_EQ(at(1).move_count(), -1) << "no move limit";
    EXPECT_EQ(at(2).index(), 2) << "-1 takes the row's position";
    // A written 0 reads -1 just as an absent "m" does, while -3 below is kept and the null row
    // stays at 0.
    EXPECT_EQ(at(2).move_count(), -1);
    EXPECT_EQ(at(3).index(), 0) << "an absent index reads 0";
    EXPECT_EQ(at(3).move_count(), -3);
    EXPECT_EQ(at(4).index(), 4) << "a null row keeps its place";
    EXPECT_EQ(at(4).move_count(), 0);
    EXPECT_EQ(at(4).get_score_lv(0), 0);
    EXPECT_TRUE(at(4).chapter_vec().empty());
    stage_data::set_chapter_dist_source({});
}

TEST_F(stage_table_test, lookups_find_the_first_match_and_the_last_survival_row) {
    // The first row has no "i" and so reads index 0, ahead of the row named "later". Rows 5 and 6
    // both have base type 2, and the survival lookup takes the last of them.
    load(R"([{"b": 1, "t": 2}, {"i": 0, "n": "later"}, {"i": 5, "b": 2}, {"i": 6, "b": 2}, {"i": 7, "b": 3, "t": 8}])");
    EXPECT_EQ(table.get_data_using_index(0), table.data()[0].get()) << "the first row of index 0 shadows the later";
    EXPECT_EQ(table.get_data_using_index(static_cast<std::uint32_t>(-1)), nullptr);
    EXPECT_EQ(table.get_data_using_index(8), nullptr);
    EXPECT_EQ(table.survival_mode_index(), 6);
    EXPECT_EQ(table.get_data_using_type(3, 8)->index(), 7);
    EXPECT_EQ(table.get_data_using_type(3, 9), nullptr);
}

TEST_F(stage_table_test, a_chapter_list_that_is_not_a_text_breaks_the_table) {
    for (const char* chapters : {"7", "[1,2]", "{}"}) {
        // The first row is good and only the second is malformed, so the check shows that one bad
        // row is enough to refuse the table.
        load(std::string(R"([{"i": 1, "c": "1"}, {"i": 2, "c": )") + chapters + "}]");
        EXPECT_FALSE(table.is_loaded()) << chapters;
    }
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(loaded, 0);
    // A refused table does not block later ones: this load succeeds after three failures.
    load(R"([{"i": 1, "c": null}, {"i": 2}])");
    EXPECT_TRUE(table.is_loaded()) << "null and absent lists mean no chapters";
    EXPECT_TRUE(table.data()[0]->chapter_vec().empty());
}

}  // namespace
