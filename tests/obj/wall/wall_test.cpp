/*
 * Follows a wall from its table to the rows a board would receive. local_data parses PATTERNS, and
 * wall_manager draws pattern numbers from a chapter's pool, picks a gap that fits the rows left,
 * counts it down with select_appear and then hands out one row per get_row. The row queries for
 * guides, highlights and enemies refer to the row handed out last. The table and the manager are
 * both singletons, so the fixture reloads the one and resets the other for each test.
 */
#include "obj/wall/wall_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "logic/table_file_fixture.h"
#include "obj/wall/local_data.h"
#include "obj/wall/wall_enum.h"
#include "runtime/core/loop.h"
#include "stages/game/chapter/chapter_data.h"

namespace {

using logic::tile::tile_enum;
using obj::wall::local_data;
using obj::wall::wall_enum;
using obj::wall::wall_manager;

// Patterns: 4 has five rows and a guide on its bottom row; 9 has twelve
// rows with enemies on rows 2 and 6; 7 has ten rows; a pattern without a
// number takes its place (3).
constexpr const char* PATTERNS = R"([
    {"index": 4, "name": "gate", "0": "W,W,E,N,E,W,W", "1": "L,T3,C,,G,M1,D2", "2": "S,R,L2,K5,Q,O,V",
     "3": "I1,I2,I3,X,Y,A,B", "4": "ZZ,T1T2,,,,,", "g": [{"r": 4, "c": 3, "t": 2}], "h": {"a": {"r": 1, "c": 6}}},
    {"index": 9, "0": "", "1": "", "2": "", "3": "", "4": "", "5": "", "6": "", "7": "", "8": "", "9": "",
     "10": "", "11": "", "m": [{"r": 2, "c": 1, "t": 0}, {"r": 6, "c": 5, "t": 2}]},
    {"index": 7, "0": "C", "1": "C", "2": "C", "3": "C", "4": "C", "5": "C", "6": "C", "7": "C", "8": "C", "9": "C"},
    {"1": "E", "0": "W"}
])";

// Wraps the wall entry in a chapter row so that the real chapter parser builds the pool. The
// vector is returned by value, because the chapter itself ends with this function.
std::vector<stages::game::chapter::chapter_obstacle_data> pool_of(const std::string& in_wall) {
    stages::game::chapter::chapter_data chapter;
    chapter.load(rt::json_value::parse(R"({"wall": )" + in_wall + "}"));
    return chapter.wall_data();
}

class wall_test : public kolu_test::table_file_fixture {
protected:
    wall_test() {
        // A loaded table refuses another load, so the singleton has to forget the last one first.
        local_data::getInstance().reset_load();
        // EXPECT rather than ASSERT, since ASSERT returns from its function and cannot be used in
        // a constructor.
        EXPECT_EQ(report::loaded, load(local_data::getInstance(), local_data::FILENAME, PATTERNS));
        manager_.reset();
    }
    wall_manager& manager_ = wall_manager::getInstance();
};

TEST(wall_enum_test, codes_name_their_tiles) {
    struct code { const char* text; std::uint32_t index; };
    // A letter alone and the same letter with a digit are separate codes: D is 51, D2 is 34.
    // Unknown codes such as T8 and the empty text give 0, the same as E, so a mistyped cell cannot
    // be told from an empty one.
    for (const code c : {code{"W", 21}, {"L", 20}, {"D2", 34}, {"E", 0}, {"N", 24}, {"S", 25}, {"R", 33}, {"T3", 3},
                         {"L1", 8}, {"L7", 14}, {"K1", 80}, {"K7", 86}, {"C", 26}, {"Q", 27}, {"M", 28}, {"O", 29},
                         {"V", 30}, {"X", 31}, {"Y", 32}, {"G", 43}, {"I", 40}, {"J", 41}, {"A", 53}, {"B", 50},
                         {"D", 51}, {"I1", 54}, {"I2", 55}, {"I3", 56}, {"M1", 23}, {"G2", 110}, {"G1", 111},
                         {"C2", 112}, {"C1", 113}, {"D3", 114}, {"D4", 115}, {"D1", 120}, {"D5", 121}, {"D6", 122},
                         {"D7", 123}, {"Z", 0}, {"T8", 0}, {"", 0}})
        EXPECT_EQ(c.index, logic::tile::to_number(wall_enum::convert_type_to_tile_enum(c.text))) << c.text;
}

TEST_F(wall_test, patterns_read_their_rows_cells_codes_and_entries) {
    const auto* gate = local_data::getInstance().get_wall(4);
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ("gate", gate->name());
    // The distance of a pattern is its number of rows.
    EXPECT_EQ(5u, gate->distance());
    ASSERT_EQ(7u, gate->data()[1].size());
    EXPECT_EQ((std::vector<std::string>{"T3"}), gate->data()[1][1]);
    EXPECT_TRUE(gate->data()[1][3].empty());
    // One cell can hold several codes: a new one starts at each letter, so T1T2 splits into T1 and
    // T2, and ZZ into Z twice.
    EXPECT_EQ((std::vector<std::string>{"T1", "T2"}), gate->data()[4][1]);
    // G, M1, I1, I2, I3, A, B are items; coins, locks and game items are not.
    EXPECT_EQ(7u, gate->item_count());
    ASSERT_EQ(1u, gate->guide_vec().size());
    EXPECT_EQ(2u, gate->guide_vec()[0].type);
    ASSERT_EQ(1u, gate->highlight_vec().size());
    EXPECT_EQ(6u, gate->highlight_vec()[0].col);
    // The entry without an index is fourth in the list, so counting from zero it becomes pattern
    // 3.
    const auto* unnumbered = local_data::getInstance().get_wall(3);
    ASSERT_NE(nullptr, unnumbered);
    // Rows are ordered by their number and not by where they stand: this entry lists row 1 before
    // row 0.
    EXPECT_EQ((std::vector<std::string>{"W"}), unnumbered->data()[0][0]);
    EXPECT_EQ(nullptr, local_data::getInstance().get_wall(5));
    EXPECT_FALSE(local_data::getInstance().load_data());
}

TEST_F(wall_test, a_chapter_draws_its_patterns_from_the_pool_without_putting_back) {
    const auto pool = pool_of(R"({"max": 2, "a": {"type": 4, "count": 2}, "b": {"type": 9, "count": 1}})");
    std::set<std::vector<std::int32_t>> seen;
    for (std::uint64_t seed = 1; seed <= 30; ++seed) {
        rt::loop::current().set_random(rt::random(seed));
        // The draw is emptied for each seed, so that each one starts from the full pool.
        manager_.reset_appear_vec();
        ASSERT_TRUE(manager_.set_appear_vec(&pool, 2));
        std::vector<std::int32_t> drawn = manager_.appear_vec();
        // Sorted because just the choice matters here, not the order of drawing.
        std::sort(drawn.begin(), drawn.end());
        seen.insert(drawn);
    }
    // Pattern 4 is in the pool twice and 9 once, so a draw of two can give 4 and 4 or 4 and 9, but
    // never 9 twice. Thirty seeds are enough to meet both outcomes.
    EXPECT_EQ((std::set<std::vector<std::int32_t>>{{4, 4}, {4, 9}}), seen);
    const auto empty = pool_of("{}");
    manager_.reset_appear_vec();
    EXPECT_FALSE(manager_.set_appear_vec(&empty, 3));
    EXPECT_FALSE(manager_.set_appear_vec(nullptr, 3));
}

TEST_F(wall_test, the_gap_before_a_pattern_fits_the_rows_left) {
    const auto pool = pool_of(R"({"a": {"type": 7, "count": 1}})");
    ASSERT_TRUE(manager_.set_appear_vec(&pool, 1));
    std::set<std::uint32_t> gaps;
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        rt::loop::current().set_random(rt::random(seed));
        ASSERT_TRUE(manager_.calc_appear_distance(20));
        gaps.insert(manager_.appear_distance());
    }
    // Twenty rows less the ten of pattern 7 leave 10 free, and the gap is drawn from 3 to 9. Two
    // hundred seeds make sure both ends turn up.
    EXPECT_EQ(3u, *gaps.begin());
    EXPECT_EQ(9u, *gaps.rbegin());
    // With fewer than three rows to spare the gap is simply what is left: 12 - 10 = 2.
    ASSERT_TRUE(manager_.calc_appear_distance(12));
    EXPECT_EQ(2u, manager_.appear_distance());
    ASSERT_TRUE(manager_.calc_appear_distance(13));
    EXPECT_EQ(3u, manager_.appear_distance());
    // Eight rows cannot hold a pattern of ten, so the call fails and the gap takes the marker
    // value instead of keeping the old 3.
    EXPECT_FALSE(manager_.calc_appear_distance(8));
    EXPECT_EQ(wall_manager::NO_MORE_DISTANCE, manager_.appear_distance());
    for (std::uint64_t seed = 1; seed <= 100; ++seed) {
        rt::loop::current().set_random(rt::random(seed));
        manager_.calc_appear_distance(40);
        // Thirty rows are free here, yet the gap never goes above 12.
        EXPECT_TRUE(3 <= manager_.appear_distance() && manager_.appear_distance() <= 12);
    }
}

TEST_F(wall_test, rows_come_bottom_first_after_the_gap_with_their_guides_and_enemies) {
    const auto pool = pool_of(R"({"a": {"type": 4, "count": 1}})");
    ASSERT_TRUE(manager_.set_appear_vec(&pool, 1));
    ASSERT_TRUE(manager_.calc_appear_distance(7));  // 7 rows less 5: a gap of 2
    // Before a pattern starts the row number is -1, and the row queries give no value at all.
    EXPECT_EQ(-1, manager_.current_type_length());
    EXPECT_FALSE(manager_.get_row());
    EXPECT_FALSE(manager_.get_current_row_guide_vec());
    // The gap of 2 uses up two calls, and the third starts the pattern. A fourth starts nothing,
    // as this one is under way and was the only one drawn.
    EXPECT_FALSE(manager_.select_appear());
    EXPECT_FALSE(manager_.select_appear());
    ASSERT_TRUE(manager_.select_appear());
    EXPECT_FALSE(manager_.select_appear());
    const auto bottom = manager_.get_row();
    ASSERT_TRUE(bottom);
    EXPECT_EQ((std::vector<std::string>{"Z", "Z"}), (*bottom)[0]);
    // This is the number of the row just handed out, so it runs from 4 at the bottom down to 0.
    EXPECT_EQ(4, manager_.current_type_length());
    const auto guides = manager_.get_current_row_guide_vec();
    ASSERT_TRUE(guides);
    ASSERT_EQ(1u, guides->size());
    EXPECT_EQ(3u, (*guides)[0].col);
    ASSERT_TRUE(manager_.get_current_row_highlight_vec());
    // An empty list differs from no value: this pattern has a highlight, but on row 1 and not on
    // this one.
    EXPECT_TRUE(manager_.get_current_row_highlight_vec()->empty());
    // The pattern has no enemies at all.
    EXPECT_FALSE(manager_.get_current_row_monster_vec());
    for (int row = 3; row >= 0; --row) {
        ASSERT_TRUE(manager_.get_row());
        EXPECT_EQ(row, manager_.current_type_length());
    }
    EXPECT_TRUE(manager_.get_current_row_guide_vec()->empty());
    // After row 0 the pattern is finished, and get_row gives nothing until another one starts.
    EXPECT_FALSE(manager_.get_row());
    // The table's own rows are untouched.
    EXPECT_EQ(5u, local_data::getInstance().get_wall(4)->data().size());
}

TEST_F(wall_test, enemies_are_warned_of_seven_rows_ahead) {
    const auto pool = pool_of(R"({"a": {"type": 9, "count": 1}})");
    ASSERT_TRUE(manager_.set_appear_vec(&pool, 1));
    // No gap was worked out after the reset, so the first call starts the pattern at once.
    ASSERT_TRUE(manager_.select_appear());
    std::map<int, std::vector<std::uint32_t>> warned;
    std::map<int, std::vector<std::uint32_t>> entered;
    while (manager_.get_row()) {
        const int row = manager_.current_type_length();
        if (auto ahead = manager_.get_in_front_of_monster_vec(7))
            for (const auto& enemy : *ahead) warned[row].push_back(enemy.row);
        const auto here = manager_.get_current_row_monster_vec();
        ASSERT_TRUE(here);
        for (const auto& enemy : *here) entered[row].push_back(enemy.row);
    }
    // At row 9 the enemy of row 2 is seven rows ahead. The one on row 6 would need a warning at
    // row 13, but the pattern's rows end at 11, so it enters unannounced.
    EXPECT_EQ((std::map<int, std::vector<std::uint32_t>>{{9, {2}}}), warned);
    // The list is present on each row, because the pattern has enemies, but it is filled just on
    // rows 2 and 6.
    EXPECT_EQ((std::map<int, std::vector<std::uint32_t>>{{2, {2}}, {6, {6}}}), entered);
}

TEST_F(wall_test, a_pattern_the_table_lacks_is_used_up_and_counts_nothing) {
    const auto pool = pool_of(R"({"a": {"type": 55, "count": 1}, "b": {"type": 4, "count": 1}})");
    ASSERT_TRUE(manager_.set_appear_vec(&pool, 2));
    // All seven items come from pattern 4; number 55 is not in the table and adds none.
    EXPECT_EQ(7u, manager_.item_count_in_appear_vec());
    int started = 0;
    // The two calls use up both drawn numbers, but only pattern 4 can start, so the sum is 1.
    for (int call = 0; call < 2; ++call) started += manager_.select_appear();
    EXPECT_EQ(1, started);
    EXPECT_EQ(4, manager_.current_type_index());
    EXPECT_TRUE(manager_.appear_vec().empty());
    manager_.reset();
    EXPECT_EQ(-1, manager_.current_type_length());
}

}  // namespace
