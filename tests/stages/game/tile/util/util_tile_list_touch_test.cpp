// Swipes and drags as a finger makes them on the sandbox board: raw
// pointer input through the app, the board's frame road every frame.
#include "stages/game/tile/util/util_tile_list_touch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/util/util_tile_list_tween.h"

namespace {

using logic::tile::tile_enum;
using V = std::vector<std::uint32_t>;

// Plays a finger on a board that stands still, so a screen point worked out from a cell keeps
// naming that cell while frames pass. In the rows given to lay the first one is row 0, the lowest
// on screen; 0 is an empty cell, 21 a wall and 26 a coin.
class util_tile_list_touch_test : public stages_test::board_fixture {
protected:
    static constexpr double BOARD_Y = 700;

    util_tile_list_touch_test() {
        load_scores();
        logic::game::game_manager::getInstance().init_frame_calculator();
        board_->set_y(BOARD_Y);
        // A scrolling board would carry its cells away from cy, which counts from the fixed
        // BOARD_Y.
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_velocity_end(0);
        board_->util_physics().set_tile_accel(0);
        board_->add_touch_event();
    }

    // The centre of a cell on screen.
    static double cx(int in_col) { return 6 + 108 * in_col + 54; }
    // Rows count upwards while screen y grows downwards: row 0 is centred at 754 and row 1 at 646.
    // A positive y offset therefore heads for the lower row.
    static double cy(int in_row) { return BOARD_Y - 108 * in_row + 54; }

    // Advances the board by 1/60 s, so frames(15) covers 0.25 s, enough for a swipe's move of 0.18
    // s or a drag's of 0.15 s to finish.
    void frame() {
        logic::game::game_manager::getInstance().update_fps();
        board_->update(1.0 / 60);
        phone_.frame();
    }
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) frame();
    }
    void down(double in_x, double in_y) { phone_.app().pointer_down(in_x, in_y); }
    void to(double in_x, double in_y) { phone_.app().pointer_move(in_x, in_y, true); }
    void up(double in_x, double in_y) { phone_.app().pointer_up(in_x, in_y); }
    void tap(double in_x, double in_y) {
        down(in_x, in_y);
        up(in_x, in_y);
    }
    stages::game::tile::util::util_tile_list_touch& touch() { return *board_->util_tile_list_touch(); }
    std::size_t moves_spent() const { return stage_.calls_named("sub_move_count").size(); }
};

TEST_F(util_tile_list_touch_test, a_slide_past_the_threshold_moves_the_tile_one_cell_its_way) {
    // The offsets sit close to the limits. (5, 0) gives 25 squared pixels, just over 20. (10,
    // 17.4) is about 20.07 long, so its horizontal share is 10 / 20.07, about 0.498, and it counts
    // as vertical, while (10, 10) has 0.707.
    struct swipe_case {
        double dx;
        double dy;
        int to_col;
        int to_row;
    };
    // Desktop: 20 squared pixels, and |c| above 0.5 is horizontal (45 degrees is).
    for (const swipe_case& c : {swipe_case{5, 0, 3, 1}, {-5, 0, 1, 1}, {10, 10, 3, 1}, {10, 17.4, 2, 0},
                                {-10, -17.4, 2, 2}, {0, 30, 2, 0}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        board_->reset();
        board_->set_y(BOARD_Y);
        lay({V{5, 4, 0, 2, 5, 4, 5}, V{1, 3, 2, 4, 3, 5, 4}, V{2, 1, 3, 5, 4, 1, 2}});
        // The tile itself is kept, not its kind: several 2s lie on the board, and the pointer
        // tells which of them moved.
        auto pressed = grid().get_tile(2, 1);
        stage_.clear_calls();
        down(cx(2), cy(1));
        to(cx(2) + c.dx, cy(1) + c.dy);
        up(cx(2) + c.dx, cy(1) + c.dy);
        frames(15);
        EXPECT_EQ(pressed, grid().get_tile(c.to_col, c.to_row));
        EXPECT_EQ(1u, moves_spent());
    }
}

TEST_F(util_tile_list_touch_test, a_short_slide_waits_and_a_slide_off_the_board_keeps_the_press_open) {
    lay({V{5, 4, 0, 2, 5, 4, 5}, V{1, 3, 2, 4, 3, 5, 4}});
    auto pressed = grid().get_tile(0, 1);
    down(cx(0), cy(1));
    to(cx(0) + 4, cy(1));  // 16 squared pixels
    EXPECT_TRUE(touch().did_down());
    // 100 squared pixels pass the threshold, but there is no column to the left, so the press
    // waits for another direction instead of ending.
    to(cx(0) - 10, cy(1));  // column -1
    EXPECT_TRUE(touch().did_down());
    // The slide is measured from the press point, which makes this (0, 10), straight down.
    // Measured from the last point it would be (10, 10), a slide to the right.
    to(cx(0), cy(1) + 10);  // down the screen: row 0
    up(cx(0), cy(1) + 10);
    frames(15);
    EXPECT_EQ(pressed, grid().get_tile(0, 0));
    EXPECT_EQ(1u, moves_spent());
}

TEST_F(util_tile_list_touch_test, a_refused_swipe_ends_the_press_and_spends_no_move) {
    lay({V{1, 21, 0, 2, 5, 4, 5}});
    down(cx(0), cy(0));
    to(cx(0) + 20, cy(0));
    // Checked before the release, since the refusal itself has to close the press.
    EXPECT_FALSE(touch().did_down());
    up(cx(0) + 20, cy(0));
    frames(15);
    EXPECT_EQ(1u, index_at(0, 0));
    EXPECT_EQ(0u, moves_spent());
}

TEST_F(util_tile_list_touch_test, a_press_on_a_wall_takes_the_nearest_movable_neighbour_for_swipes_only) {
    lay({V{1, 21, 2, 2, 5, 4, 5}, V{3, 4, 5, 1, 3, 5, 4}});
    // The press is at x 148, in the wall's cell. The tile in column 0 is 88 away, the one above
    // the wall about 110 and the one in column 2 128, so column 0 is taken.
    down(cx(1) - 20, cy(0));
    EXPECT_EQ(grid().get_tile(0, 0), touch().select_tile());
    up(cx(1) - 20, cy(0));
    // A second press within 0.3 s would grab it, but a drag from a wall ends at once.
    frame();
    down(cx(1) - 20, cy(0));
    frame();
    EXPECT_FALSE(touch().is_drag_mode());
    up(cx(1) - 20, cy(0));
}

TEST_F(util_tile_list_touch_test, tap_then_press_within_0_3_s_grabs_and_a_release_after_moving_breaks_every_line) {
    lay({V{1, 1, 0, 2, 5, 4, 5}, V{3, 4, 1, 5, 3, 5, 4}, V{4, 4, 3, 4, 2, 1, 2}});
    auto dragged = grid().get_tile(2, 1);
    // The device bridge hears vibrations under the bus's vibrate event.
    std::vector<std::int64_t> vibrated;
    // The listener writes to vibrated by reference; declared after it, the subscription is
    // destroyed first.
    rt::subscription vibrations = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_VIBRATE, [&](rt::event& in_event) { vibrated.push_back(in_event.data["data"].as_int()); });
    tap(cx(2), cy(1));
    // Five frames are about 0.08 s, well inside the 0.3 s in which a second press grabs.
    frames(5);
    EXPECT_TRUE(vibrated.empty());
    down(cx(2), cy(1));
    EXPECT_TRUE(touch().is_drag_mode());
    EXPECT_EQ((std::vector<std::int64_t>{50}), vibrated) << "the grab buzzes once";
    // 0.2 s lets the grabbed tile finish its slide to the finger before its position is read.
    frames(12);
    // The tile slid under the finger.
    EXPECT_NEAR(cx(2) - 54, dragged->x(), 1);
    to(cx(2), cy(0));
    frame();
    EXPECT_EQ(dragged, grid().get_tile(2, 0)) << "it took the empty cell below";
    EXPECT_EQ(0u, index_at(2, 1));
    up(cx(2), cy(0));
    frames(15);
    // The dragged 1 completes three in row 0; they break and leave a coin in the middle column,
    // not where the tile was dropped.
    EXPECT_EQ((V{0, 26, 0, 2, 5, 4, 5}), row_at(0));
    EXPECT_EQ(1u, moves_spent());
    EXPECT_EQ((std::vector<std::vector<std::int64_t>>{{30, 0}}), stage_.calls_named("add_score"));
}

TEST_F(util_tile_list_touch_test, after_0_3_s_a_second_press_is_an_ordinary_press) {
    lay({V{1, 3, 0, 2, 5, 4, 5}});
    tap(cx(1), cy(0));
    // 20 frames are about 0.33 s, just past the window.
    frames(20);
    down(cx(1), cy(0));
    EXPECT_FALSE(touch().is_drag_mode());
    up(cx(1), cy(0));
}

TEST_F(util_tile_list_touch_test, dragging_onto_a_wall_shakes_ends_the_drag_and_glides_the_tile_home) {
    lay({V{1, 3, 21, 2, 5, 4, 5}});
    auto dragged = grid().get_tile(1, 0);
    tap(cx(1), cy(0));
    frame();
    down(cx(1), cy(0));
    ASSERT_TRUE(touch().is_drag_mode());
    frames(12);
    to(cx(2), cy(0));
    frame();
    // The finger is still down here: the wall ends the drag, not the release.
    EXPECT_FALSE(touch().is_drag_mode());
    frames(15);
    EXPECT_EQ(dragged, grid().get_tile(1, 0));
    // x is where the tile is drawn and real_x where its cell puts it, so equal values mean that
    // the glide home is over.
    EXPECT_DOUBLE_EQ(dragged->real_x(), dragged->x());
    EXPECT_EQ(0u, moves_spent());
    up(cx(2), cy(0));
}

TEST_F(util_tile_list_touch_test, a_drag_released_in_its_cell_is_a_swipe_and_a_refused_one_still_comes_home) {
    lay({V{1, 3, 21, 2, 5, 4, 5}});
    auto dragged = grid().get_tile(1, 0);
    tap(cx(1), cy(0));
    frame();
    down(cx(1), cy(0));
    ASSERT_TRUE(touch().is_drag_mode());
    // Column 1 spans x 114 to 222 and the finger stands at 198, so no cell changes, yet 30 pixels
    // are well past the swipe threshold.
    to(cx(1) + 30, cy(0));
    frames(3);
    // Still within its cell: the release reads as a swipe right, onto the wall.
    up(cx(1) + 30, cy(0));
    EXPECT_FALSE(touch().did_down());
    EXPECT_FALSE(touch().is_drag_mode());
    frames(15);
    EXPECT_EQ(dragged, grid().get_tile(1, 0));
    EXPECT_DOUBLE_EQ(dragged->real_x(), dragged->x());
    EXPECT_DOUBLE_EQ(dragged->real_y(), dragged->y());
}

TEST_F(util_tile_list_touch_test, touches_are_ignored_while_the_run_is_paused) {
    lay({V{1, 3, 0, 2, 5, 4, 5}, V{3, 4, 1, 5, 3, 5, 4}});
    // The cell below the pressed tile is empty, so without the pause this slide would be a valid
    // move.
    stage_.game_data().set_is_pause(true);
    down(cx(2), cy(1));
    to(cx(2), cy(1) + 30);
    up(cx(2), cy(1) + 30);
    frames(15);
    EXPECT_EQ(1u, index_at(2, 1));
    EXPECT_EQ(0u, moves_spent());
}

TEST_F(util_tile_list_touch_test, a_drag_swaps_through_tiles_and_stops_at_the_heroine) {
    lay({V{1, 3, 0, 2, 5, 4, 5}, V{3, 4, 1, 5, 3, 5, 4}, V{4, 5, 3, 4, 2, 1, 2}});
    auto dragged = grid().get_tile(2, 2);
    tap(cx(2), cy(2));
    frame();
    down(cx(2), cy(2));
    ASSERT_TRUE(touch().is_drag_mode());
    frames(12);
    to(cx(2), cy(1));
    frame();
    EXPECT_EQ(dragged, grid().get_tile(2, 1));
    EXPECT_EQ(1u, index_at(2, 2)) << "the other tile went up the other way";
    // She stands in row 0 of this column and overlaps the empty cell the
    // tile enters: it is put back, shakes and the drag ends.
    stage_.stand_in_heroine().tile_x = 2;
    stage_.stand_in_heroine().tile_y = 0;
    // The cell in row 0 spans y 700 to 808 and her box 660 to 768, an overlap of 68 over the full
    // width of the column.
    stage_.stand_in_heroine().full_size = {6 + 216, BOARD_Y - 40, 108, 108};
    to(cx(2), cy(0));
    frame();
    EXPECT_FALSE(touch().is_drag_mode());
    frames(20);
    EXPECT_EQ(dragged, grid().get_tile(2, 1));
    EXPECT_EQ(0u, index_at(2, 0));
    EXPECT_EQ(1u, stage_.calls_named("check_take_item").size());
    EXPECT_EQ(1u, stage_.calls_named("sub_move_count").size()) << "the drag had moved: its lines were checked";
    up(cx(2), cy(0));
}

TEST_F(util_tile_list_touch_test, the_margin_left_of_the_first_column_belongs_to_it_for_swipes_and_drags) {
    lay({V{5, 4, 0, 2, 5, 4, 5}, V{1, 3, 2, 4, 3, 5, 4}});
    auto swiped = grid().get_tile(0, 1);
    // Column 0 starts at x 6, so rounding (3 - 6) / 108 down would give column -1 and lose the
    // press.
    down(3, cy(1));
    EXPECT_EQ(swiped, touch().select_tile());
    to(3, cy(1) + 30);
    up(3, cy(1) + 30);
    frames(15);
    EXPECT_EQ(swiped, grid().get_tile(0, 0)) << "a swipe down from the margin";
    auto dragged = grid().get_tile(1, 1);
    tap(cx(1), cy(1));
    frame();
    down(cx(1), cy(1));
    ASSERT_TRUE(touch().is_drag_mode());
    frames(12);
    to(3, cy(1));
    frame();
    EXPECT_EQ(dragged, grid().get_tile(0, 1)) << "dragged into the margin, into column 0";
    up(3, cy(1));
    frames(15);
}

TEST_F(util_tile_list_touch_test, a_second_press_grabs_only_from_the_cells_round_the_tapped_tile) {
    lay({V{5, 4, 0, 2, 5, 4, 5}, V{1, 3, 2, 4, 0, 5, 4}});
    tap(cx(2), cy(1));
    frame();
    // An empty cell two columns away, pressed near its neighbour beside the tapped tile.
    down(cx(4) - 40, cy(1));
    // The pressed cell decides about the grab, not the tile the press resolves to: that tile, in
    // column 3, does lie beside the tapped one.
    EXPECT_FALSE(touch().is_drag_mode());
    EXPECT_EQ(grid().get_tile(3, 1), touch().select_tile()) << "an ordinary press of the nearest tile";
    up(cx(4) - 40, cy(1));
    frames(15);
    EXPECT_EQ(2u, index_at(2, 1));
    EXPECT_EQ(4u, index_at(3, 1));
}

TEST_F(util_tile_list_touch_test, a_drag_released_in_its_cell_moves_at_the_drags_pace) {
    lay({V{1, 3, 0, 2, 5, 4, 5}});
    auto dragged = grid().get_tile(1, 0);
    tap(cx(1), cy(0));
    frame();
    down(cx(1), cy(0));
    ASSERT_TRUE(touch().is_drag_mode());
    to(cx(1) + 30, cy(0));
    frames(3);
    up(cx(1) + 30, cy(0));
    // The grid changes on the release itself, before any frame runs; the drawn tile then follows.
    ASSERT_EQ(dragged, grid().get_tile(2, 0)) << "the release read as a swipe right";
    auto& moves = *board_->util_tile_list_tween();
    // After 8 frames, 0.133 s, the move must still run; after 10, 0.167 s, it must be over, which
    // tells 0.15 s from 0.18 s.
    frames(8);
    EXPECT_TRUE(moves.is_moving(dragged.get())) << "a move, not a jump";
    // 0.15 s for a drag's move; a swipe's would take 0.18 s.
    frames(2);
    EXPECT_FALSE(moves.is_moving(dragged.get()));
    EXPECT_DOUBLE_EQ(dragged->real_x(), dragged->x());
}

}  // namespace
