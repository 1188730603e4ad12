#include <gtest/gtest.h>

#include <string>

#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "logic/table_file_fixture.h"

namespace {

using logic::dress_room::full_set::full_set_manager;
using logic::dress_room::full_set::info::full_set_info_manager;
using full_sets = logic::dress_room::full_set::data::local_data;

// Set 0 has thresholds 10, 20, 30, ... (row k needs 10 (k + 1)); set 1 has
// rows 0 and 1 at 10 and the rest at 0; row 39 of set 0 is 5 (never compared).
std::string two_sets() {
    std::string first = R"({"i": 0, "n_c": "a")";
    std::string second = R"({"i": 1, "n_c": "b", "lv_1": 10, "lv_2": 10)";
    for (int k = 1; k <= 40; ++k) first += ", \"lv_" + std::to_string(k) + "\": " + std::to_string(k == 40 ? 5 : 10 * k);
    return "[" + first + "}, " + second + "}]";
}

class full_set_levels_test : public kolu_test::table_file_fixture {
protected:
    void SetUp() override {
        table_file_fixture::SetUp();
        ASSERT_EQ(report::loaded, load(full_sets::getInstance(), full_sets::FILENAME, two_sets()));
    }
    full_set_manager& sets = full_set_manager::getInstance();
};

TEST_F(full_set_levels_test, the_level_counts_reached_thresholds_of_the_first_39_rows) {
    const std::pair<std::int64_t, std::int32_t> cases[] = {
        {0, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {389, 38}, {390, 39}, {100000, 39}};
    for (const auto& [exp, level] : cases) EXPECT_EQ(level, sets.calc_level(0, exp)) << exp;
    EXPECT_EQ(-1, sets.calc_level(2, 100)) << "a set without a row";
    EXPECT_EQ(-1, sets.calc_level(-1, 100));

    EXPECT_TRUE(sets.is_max_level(0, 39));
    EXPECT_TRUE(sets.is_max_level(0, 40));
    EXPECT_FALSE(sets.is_max_level(0, 38));
    EXPECT_FALSE(sets.is_max_level(7, 39));
}

TEST_F(full_set_levels_test, the_gauge_fills_between_two_thresholds_and_stays_within_0_and_1) {
    struct row {
        std::int64_t set, level, exp;
        double ratio;
    };
    const row cases[] = {
        {0, 0, 5, 0.5},    // level 0 divides by row 0's threshold
        {0, 1, 15, 0.5},   // between 10 and 20
        {0, 1, 10, 0},     // at the lower threshold
        {0, 1, 25, 1},     // past the top
        {0, 1, 5, 0},      // below the bottom
        {1, 1, 10, 0},     // equal thresholds, experience equal: 0 / 0
        {1, 1, 11, 1},     // equal thresholds, experience above
        {1, 50, 3, 1},     // rows past 40 count 0: 3 / 0
        {9, 1, 0, 0},      // no table row: 0 / 0
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.ratio, sets.calc_levelup_ratio(c.set, c.level, c.exp)) << c.set << "/" << c.level << "/" << c.exp;
}

TEST_F(full_set_levels_test, the_heroine_wears_the_default_set_without_experience_until_the_dress_room_exists) {
    EXPECT_EQ(0u, sets.current_full_set_index());
    auto& progress = full_set_info_manager::getInstance();
    for (std::uint32_t set = 0; set < 5; ++set) EXPECT_EQ(0, progress.get_exp(set)) << set;
    EXPECT_EQ(-1, progress.get_exp(5));
    // No atlas is loaded here: every face is missing, and none exists outside 0 to 4.
    EXPECT_EQ(nullptr, sets.get_face_texture(0));
    EXPECT_EQ(nullptr, sets.get_face_texture(5));
    EXPECT_EQ(nullptr, sets.get_face_texture(-1));
}

}  // namespace
