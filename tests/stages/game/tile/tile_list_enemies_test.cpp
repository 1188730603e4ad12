// The board's enemy steps for each new row: the random schedule counts
// rows, and a running wall pattern announces its balls and robots seven
// rows ahead and makes its enemies on their own rows.
#include <gtest/gtest.h>

#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "obj/wall/local_data.h"
#include "stages/game/game_ui/danger/danger_item.h"
#include "stages/game/tile/enemy_fixture.h"

namespace stages::game::tile {
namespace {

using obj::monster::monster_enum;

// Each test starts with one ten-row pattern loaded and queued. shown_ counts SHOW_ENEMY events,
// which is a separate measure from the enemies that stand on the board.
class tile_list_enemies_test : public stages_test::enemy_fixture {
protected:
    // Ten open rows; a ball in row 1, column 2, and a sickle in row 0, column 5.
    static constexpr const char* WALLS = R"([{"index": 1, "m": [{"r": 1, "c": 2, "t": 0}, {"r": 0, "c": 5, "t": 2}],
        "0": ",,,,,,", "1": ",,,,,,", "2": ",,,,,,", "3": ",,,,,,", "4": ",,,,,,", "5": ",,,,,,",
        "6": ",,,,,,", "7": ",,,,,,", "8": ",,,,,,", "9": ",,,,,,"}])";

    // The wall data sits in a singleton that outlives the fixture, so the destructor resets it;
    // otherwise the next test in the process would start with this pattern still loaded.
    tile_list_enemies_test() {
        EXPECT_EQ(report::loaded, load(obj::wall::local_data::getInstance(), obj::wall::local_data::FILENAME, WALLS));
        queue_pattern();
        heard_ = obj::monster::monster_manager::getInstance().add_listener(
            obj::monster::monster_manager::SHOW_ENEMY, [this](rt::event&) { ++shown_; });
    }
    ~tile_list_enemies_test() override { obj::wall::local_data::getInstance().reset_load(); }

    static obj::wall::wall_manager& walls() { return obj::wall::wall_manager::getInstance(); }
    // The pattern comes after a gap of plain rows.
    static void queue_pattern() {
        chapter::chapter_data pool;
        pool.load(rt::json_value::parse(R"({"wall": {"max": 1, "0": {"type": 1, "count": 1}}})"));
        walls().set_appear_vec(&pool.wall_data(), 1);
        walls().calc_appear_distance(100);
    }

    // The board runs on until it has made one more row.
    void make_row() {
        // A new row is recognised by a further add_distance call. The board's length would not do,
        // since a row dropped at the bottom can hide one made at the top.
        const std::size_t before = stage_.calls_named("add_distance").size();
        // Each frame adds 54 px, half of a 108 px row, on top of the board's own scroll, so a row
        // is due about every second frame. The cap of 20 frames turns a board that makes no rows
        // into a failure instead of an endless loop.
        for (int frame = 0; frame < 20 && stage_.calls_named("add_distance").size() == before; ++frame) {
            board_->update(1.0 / 60);
            board_->set_y(board_->y() + 54);
        }
        ASSERT_LT(before, stage_.calls_named("add_distance").size());
    }
    // Rows until the pattern's rows left come down to in_left.
    void make_rows_until_left(std::int32_t in_left) {
        // The count is tested before a row is made, so nothing moves if it already stands at
        // in_left.
        for (int row = 0; row < 40 && walls().current_type_length() != in_left; ++row) make_row();
        ASSERT_EQ(in_left, walls().current_type_length());
    }

    int shown_ = 0;
    rt::subscription heard_;
};

// The rows left match the index of the row just made. The ball of row 1 therefore comes at 1 left
// and is announced at 1 + 7 = 8, while at 9 the danger list must still be empty.
TEST_F(tile_list_enemies_test, a_patterns_ball_is_announced_seven_rows_ahead_and_both_its_enemies_come_on_their_rows) {
    make_rows_until_left(9);
    EXPECT_TRUE(dangers_->data().empty());
    make_rows_until_left(8);
    ASSERT_EQ(1u, dangers_->data().size()) << "the ball of row 1, seven rows ahead";
    EXPECT_EQ(2, dangers_->data().front()->enemy_tile_x());
    EXPECT_TRUE(dangers_->data().front()->is_fake());
    EXPECT_FALSE(enemies_->is_exist());

    // A warning for the sickle of row 0 would be due at 0 + 7 = 7 left, so a single entry at 2
    // left proves it has none.
    make_rows_until_left(2);
    EXPECT_EQ(1u, dangers_->data().size()) << "the sickle gets no warning";
    make_rows_until_left(1);
    ASSERT_EQ(1u, enemies_->data().size());
    EXPECT_EQ(monster_enum::TYPE_BALL, enemies_->data().front()->type());
    EXPECT_EQ(2u, enemies_->data().front()->tile_x());
    EXPECT_TRUE(dangers_->data().empty()) << "its warning went when it came";

    // At -1 the pattern is past row 0, so the sickle has joined the ball; back() is the later of
    // the two.
    make_rows_until_left(-1);
    ASSERT_EQ(2u, enemies_->data().size());
    EXPECT_EQ(monster_enum::TYPE_SICKLE, enemies_->data().back()->type());
    EXPECT_EQ(5u, enemies_->data().back()->tile_x());
}

TEST_F(tile_list_enemies_test, in_fastup_or_tile_breaker_a_pattern_brings_neither_warnings_nor_enemies) {
    for (bool kolu_test::stand_in_brain::*mode :
         {&kolu_test::stand_in_brain::fastup_mode, &kolu_test::stand_in_brain::tile_breaker_mode}) {
        stage_.stand_in().*mode = true;
        // Stopping at 9 first proves that the pattern has begun. On the second pass a count still
        // at -1 from the first would end the next loop at once, and the test would check nothing.
        make_rows_until_left(9);
        make_rows_until_left(-1);
        EXPECT_TRUE(dangers_->data().empty());
        EXPECT_FALSE(enemies_->is_exist());
        stage_.stand_in().*mode = false;
        queue_pattern();
    }
}

TEST_F(tile_list_enemies_test, every_new_row_counts_the_random_schedule_down) {
    // A fixed seed makes the drawn distance the same in each run.
    rt::loop::current().set_random(rt::random(5));
    auto& schedule = obj::monster::monster_manager::getInstance();
    schedule.reset();
    chapter::chapter_data pool;
    pool.load(rt::json_value::parse(R"({"monster": {"max": 1, "0": {"type": 0, "count": 1}}})"));
    ASSERT_TRUE(schedule.set_appear_vec(&pool.monster_data(), 1));
    const std::uint32_t distance = schedule.appear_distance();
    // The distance is read from the schedule, so the test holds for whatever was drawn. With a
    // distance of 3, three rows would pass silently and the fourth would show the enemy.
    for (std::uint32_t row = 0; row < distance; ++row) make_row();
    EXPECT_EQ(0, shown_);
    make_row();
    EXPECT_EQ(1, shown_) << "the row after the countdown ran out";
}

}  // namespace
}  // namespace stages::game::tile
