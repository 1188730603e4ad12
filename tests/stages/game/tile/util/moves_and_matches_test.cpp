// Moves and matches on the sandbox board: a move made through the move
// rules lands after its tween and breaks what it lines up; the cells left,
// the coins laid and the screen's calls are checked case by case.
#include <gtest/gtest.h>

#include "obj/tile/tile_kinds.h"
#include "stages/game/brain.h"
#include "stages/game/tile/board_fixture.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/tile/util/tile_break/tile_break_queue.h"
#include "stages/game/tile/util/util_tile_list_tween.h"
#include "stages/game/tile/util/util_tile_move.h"

namespace {

using logic::tile::tile_enum;
using V = std::vector<std::uint32_t>;
using calls = std::vector<std::vector<std::int64_t>>;

// Two clocks are used here. phone_.step_ms advances the display, which carries the move tweens and
// conversions, while play_ms also runs the board's update, which the queue of delayed breaks
// needs.
class moves_and_matches_test : public stages_test::board_fixture {
protected:
    moves_and_matches_test() {
        load_scores();
        board_->set_y(700);
        hold_board();
    }
    // The board stands still, so only the moves change it.
    void hold_board() {
        board_->util_physics().set_tile_velocity(0);
        board_->util_physics().set_tile_velocity_end(0);
        board_->util_physics().set_tile_accel(0);
    }
    // Frames of the board's own road (its break queue among them) and of the display.
    void play_ms(double in_ms) { run_frames(static_cast<int>(in_ms * 60 / 1000 + 0.5)); }
    bool move(int in_col, int in_row, int in_to_col, int in_to_row) {
        // Directions are 1 left, 2 right, 3 up and 4 down, with rows counted upward. The column is
        // compared first, so a diagonal such as (0, 0) to (1, 1) is sent as 2, and a move onto the
        // same cell falls through to 4. Refusing those is left to the move rules.
        std::uint32_t dir = in_to_col > in_col ? 2 : in_to_col < in_col ? 1 : in_to_row > in_row ? 3 : 4;
        return board_->util_tile_move()->move(*board_, in_col, in_row, in_to_col, in_to_row, dir);
    }
};

// One case gives the board before the move, the move itself, and what must hold a second later.
// scores and combos list the arguments of each call in order, so a missing, extra or swapped call
// fails.
struct match_case {
    const char* name;
    std::vector<V> rows;  // bottom row first
    int col, row, to_col, to_row;
    std::vector<V> after;  // once every delayed group has broken
    calls scores;
    calls combos;
};

TEST_F(moves_and_matches_test, every_match_shape_breaks_its_cells_lays_its_coins_and_scores) {
    // The expected rows show what each shape leaves. In the first case the 1 drops to (2, 0) and
    // lines up 1, 1, 1: the middle cell gets coin 26 and the ends become 0. Four across leaves
    // four coins; five leaves four coins and the dice 23 in the moved cell. The run of seven
    // treats its first five cells that way and leaves 0 in the other two. The second number of a
    // score and the combo number agree: 0 for three, 1 for four, 2 for five and 3 for the L.
    const std::vector<match_case> cases = {
        {"a swap makes three across",
         {V{1, 1, 2, 3, 4, 5, 3}, V{2, 3, 1, 4, 5, 2, 4}},
         2, 1, 2, 0,
         {V{0, 26, 0, 3, 4, 5, 3}, V{2, 3, 2, 4, 5, 2, 4}},
         {{30, 0}}, {{0}}},
        {"a slide down makes four across and breaks the cell below the moved one",
         {V{5, 4, 3, 2, 5, 4, 5}, V{1, 1, 0, 1, 2, 3, 4}, V{2, 3, 1, 4, 5, 2, 4}},
         2, 2, 2, 1,
         {V{5, 4, 0, 2, 5, 4, 5}, V{26, 26, 26, 26, 2, 3, 4}, V{2, 3, 0, 4, 5, 2, 4}},
         {{60, 1}}, {{1}}},
        {"a slide left makes five up and leaves the dice in the moved cell",
         {V{2, 1, 3, 4, 5, 1, 3}, V{2, 3, 4, 5, 1, 3, 4}, V{0, 2, 5, 1, 3, 4, 5}, V{2, 4, 1, 3, 4, 5, 1},
          V{2, 1, 3, 4, 5, 1, 3}},
         1, 2, 0, 2,
         {V{26, 1, 3, 4, 5, 1, 3}, V{26, 3, 4, 5, 1, 3, 4}, V{23, 0, 5, 1, 3, 4, 5}, V{26, 4, 1, 3, 4, 5, 1},
          V{26, 1, 3, 4, 5, 1, 3}},
         {{100, 2}}, {{2}}},
        {"an L of three and three leaves the super item where the lines cross",
         {V{3, 3, 0, 3, 1, 2, 4}, V{4, 5, 3, 1, 2, 4, 5}, V{5, 1, 3, 2, 4, 5, 1}},
         3, 0, 2, 0,
         {V{0, 26, 44, 0, 1, 2, 4}, V{4, 5, 26, 1, 2, 4, 5}, V{5, 1, 0, 2, 4, 5, 1}},
         {{130, 3}}, {{3}}},
        {"a swap that lines up both tiles breaks two lines, each scored on landing",
         {V{1, 1, 2, 3, 4, 5, 3}, V{2, 2, 1, 4, 5, 1, 4}},
         2, 1, 2, 0,
         {V{0, 26, 0, 3, 4, 5, 3}, V{0, 26, 0, 4, 5, 1, 4}},
         {{30, 0}, {30, 0}}, {{0}, {0}}},
        {"a run of seven scores as five and gets coins on its first five cells",
         {V{4, 4, 4, 0, 4, 4, 4}, V{1, 2, 3, 4, 5, 1, 2}},
         3, 1, 3, 0,
         {V{26, 26, 26, 23, 26, 0, 0}, V{1, 2, 3, 0, 5, 1, 2}},
         {{100, 2}}, {{2}}},
        {"a line of two breaks nothing",
         {V{1, 1, 0, 3, 4, 5, 3}, V{2, 3, 4, 1, 5, 2, 4}},
         3, 1, 2, 1,
         {V{1, 1, 0, 3, 4, 5, 3}, V{2, 3, 1, 4, 5, 2, 4}},
         {}, {}},
    };
    for (const match_case& c : cases) {
        SCOPED_TRACE(c.name);
        // One board serves all cases, so its y, its speeds and the recorded calls are set afresh
        // each time; otherwise a case would count the scores of the one before.
        board_->reset();
        board_->set_y(700);
        hold_board();
        stage_.clear_calls();
        for (const auto& row : c.rows) lay({row});
        // True means only that the move was accepted. The match is looked for when the tile lands,
        // so the checks wait for the tween and for any delayed group.
        ASSERT_TRUE(move(c.col, c.row, c.to_col, c.to_row));
        play_ms(1000);
        for (int row = 0; row < static_cast<int>(c.after.size()); ++row)
            EXPECT_EQ(c.after[static_cast<std::size_t>(row)], row_at(row)) << "row " << row;
        EXPECT_EQ(c.scores, stage_.calls_named("add_score"));
        EXPECT_EQ(c.combos, stage_.calls_named("add_combo"));
        // One call is expected per scored line: two when a swap completes two lines, none for a
        // line of two.
        EXPECT_EQ(c.scores.size(), stage_.calls_named("use_super_power").size());
    }
}

TEST_F(moves_and_matches_test, a_five_made_dice_converts_every_creature_of_its_kind_500_ms_after_it_is_swapped) {
    lay({V{23, 1, 2, 3, 1, 2, 3}, V{4, 5, 1, 2, 4, 5, 1}});
    // The dice carries kind 4 but is swapped with a 1, and the ones are converted. The fours in
    // row 1 must survive, which shows that the swapped tile decides.
    std::dynamic_pointer_cast<obj::tile::tile_make_empty>(grid().get_tile(0, 0))
        ->set_origin_convert_type(tile_enum::TILE_NORMAL_4);
    ASSERT_TRUE(move(0, 0, 1, 0));
    phone_.step_ms(300);
    // The dice went off when it landed: the ones are marked, not broken yet.
    EXPECT_EQ((V{1, 0, 2, 3, 1, 2, 3}), row_at(0));
    // The four marks are the swapped 1, now at (0, 0), and the ones at (4, 0), (2, 1) and (6, 1).
    EXPECT_EQ(4u, board_->container_bomb_tiles()->tiles().size());
    EXPECT_TRUE(stage_.calls_named("add_score").empty());
    phone_.step_ms(500);
    EXPECT_EQ((V{26, 0, 2, 3, 26, 2, 3}), row_at(0));
    EXPECT_EQ((V{4, 5, 26, 2, 4, 5, 26}), row_at(1));
    // A conversion scores cell by cell, 15 points for each of the four with -1 in place of a
    // line's number, yet it makes only one combo step.
    EXPECT_EQ(calls(4, {15, -1}), stage_.calls_named("add_score"));
    EXPECT_EQ(calls(1, {2}), stage_.calls_named("add_combo"));
    EXPECT_TRUE(board_->container_bomb_tiles()->tiles().empty());
}

TEST_F(moves_and_matches_test, two_swapped_dice_both_explode_with_one_combo_step_and_no_conversion) {
    lay({V{23, 23, 2, 3, 1, 2, 3}});
    ASSERT_TRUE(move(0, 0, 1, 0));
    phone_.step_ms(300);
    // Both dice leave empty cells and the rest of the row is untouched. An empty bomb container
    // shows that no kind was marked for conversion.
    EXPECT_EQ((V{0, 0, 2, 3, 1, 2, 3}), row_at(0));
    EXPECT_EQ(calls(1, {2}), stage_.calls_named("add_combo"));
    EXPECT_TRUE(board_->container_bomb_tiles()->tiles().empty());
}

TEST_F(moves_and_matches_test, a_dice_swapped_with_a_coin_or_a_lock_records_nothing) {
    lay({V{23, 26, 2, 3, 1, 2, 3}});
    // The two checks are called directly, with no move or tween. Coin 26 gives the dice no kind to
    // convert, so both must return false.
    EXPECT_FALSE(
        board_->check_set_make_empty_tile_convert_type(grid().get_tile(0, 0).get(), grid().get_tile(1, 0).get()));
    EXPECT_FALSE(board_->check_make_empty_tiles(grid().get_tile(0, 0), 1, 0));
}

TEST_F(moves_and_matches_test, refused_moves_leave_the_board_as_it_was_and_shake_where_the_rules_say) {
    // Tile 21 is the wall and 20 the lock. The box at (4, 1) closes a cell that an ordinary tile
    // could otherwise be swapped into.
    lay({V{1, 21, 20, 3, 4, 5, 2}, V{2, 3, 4, 5, 1, 2, 3}});
    boxes().make(4, 1, tile_enum::TILE_SPECIAL_TILE);
    EXPECT_FALSE(move(0, 0, 1, 0)) << "a wall does not swap";
    EXPECT_FALSE(move(3, 0, 2, 0)) << "nor does a lock";
    EXPECT_FALSE(move(1, 0, 1, 1)) << "a wall does not move";
    EXPECT_FALSE(move(4, 0, 4, 1)) << "a boxed cell is no target";
    EXPECT_FALSE(move(0, 0, 0, 0));
    EXPECT_FALSE(move(0, 0, 1, 1)) << "no diagonal";
    // Waiting 300 ms lets any tween end first, so the check would also catch a refused move that
    // changed the row late.
    phone_.step_ms(300);
    EXPECT_EQ((V{1, 21, 20, 3, 4, 5, 2}), row_at(0));
    EXPECT_TRUE(stage_.calls_named("add_score").empty());
}

TEST_F(moves_and_matches_test, a_slide_into_the_heroines_cell_is_refused_but_a_coin_ahead_is_taken_first) {
    lay({V{1, 26, 2, 3, 4, 5, 2}});
    // The heroine stands on the coin's cell. The coin must be taken even though the move then
    // fails, and the tile has to stay in column 0.
    stage_.stand_in_heroine().tile_x = 1;
    stage_.stand_in_heroine().tile_y_btm = 0;
    EXPECT_FALSE(move(0, 0, 1, 0));
    ASSERT_EQ(1u, stage_.calls_named("take_coin").size());
    EXPECT_EQ(1u, index_at(0, 0));
}

TEST_F(moves_and_matches_test, each_leg_of_a_move_halves_the_whole_and_the_tile_dips_to_60_percent) {
    lay({V{1, 2, 3, 4, 5, 1, 2}, V{2, 3, 4, 5, 1, 2, 3}});
    auto moving = grid().get_tile(0, 0);
    ASSERT_TRUE(move(0, 0, 1, 0));
    // Desktop legs of 0.09 s: just past the dip the tile is near 60 % and near halfway.
    phone_.step_ms(100);
    EXPECT_NEAR(0.62, moving->scale_x(), 0.03);
    // Column c has its x at 6 + 108 * c, so halfway between columns 0 and 1 is 60. At 60 percent a
    // 108 px tile is 43.2 px narrower, and half of that, 21.6, keeps it centred while it shrinks.
    EXPECT_NEAR((6 + 114) / 2.0 + 21.6, moving->x(), 6);
    // At 200 ms both legs, 0.18 s together, are over, so size and position must be exact.
    phone_.step_ms(100);
    EXPECT_DOUBLE_EQ(1, moving->scale_x());
    EXPECT_DOUBLE_EQ(6 + 108, moving->x());
}

TEST_F(moves_and_matches_test, a_row_dropped_mid_move_lets_the_tile_land_in_its_renumbered_cell) {
    lay({V{5, 4, 5, 4, 5, 4, 5}, V{1, 1, 2, 3, 4, 5, 3}, V{2, 3, 1, 4, 5, 2, 4}});
    stage_.game_data().set_is_reserved_stage_end(true);
    ASSERT_TRUE(move(2, 2, 2, 1));
    // At 50 ms the tile is still on its first leg. The drop then turns its target from (2, 1) into
    // (2, 0); landing by the old row number would miss the two ones that now lie in row 0.
    phone_.step_ms(50);
    board_->set_y(board_->out_of_sight());
    board_->update(0);
    ASSERT_EQ(2u, board_->tile_length());
    play_ms(300);
    EXPECT_EQ((V{0, 26, 0, 3, 4, 5, 3}), row_at(0));
    EXPECT_EQ(calls(1, {30, 0}), stage_.calls_named("add_score"));
}

TEST_F(moves_and_matches_test, delayed_groups_break_0_15_s_apart_in_the_wide_pattern) {
    // The charged super power is what widens the break of a plain three.
    stage_.game_data().charge_super_power();
    lay({V{5, 4, 5, 4, 2, 4, 5}, V{1, 1, 0, 2, 3, 4, 5}, V{2, 3, 1, 4, 5, 2, 4}, V{3, 2, 4, 5, 1, 4, 2}});
    ASSERT_TRUE(move(2, 2, 2, 1));
    play_ms(220);
    // The wide three from column -1 of its row at once, then the row above,
    // the row below, and a cell two rows up; the coin in the middle only.
    EXPECT_EQ((V{0, 26, 0, 0, 3, 4, 5}), row_at(1));
    // Row 2 still holds its 2 and 3; the 0 in column 2 is only the cell the tile left.
    EXPECT_EQ((V{2, 3, 0, 4, 5, 2, 4}), row_at(2));
    EXPECT_FALSE(board_->tile_break_queue()->records().empty());
    // The tile landed at about 180 ms, so the second group is due near 330 ms and 370 ms is just
    // past it.
    play_ms(150);
    EXPECT_EQ((V{0, 0, 0, 4, 5, 2, 4}), row_at(2));
    EXPECT_EQ((V{5, 4, 5, 4, 2, 4, 5}), row_at(0));
    // The row below follows near 480 ms, checked at 520 ms.
    play_ms(150);
    EXPECT_EQ((V{0, 0, 0, 4, 2, 4, 5}), row_at(0));
    // The last group, one cell in column 1 of row 3, is due near 630 ms.
    play_ms(400);
    EXPECT_EQ((V{3, 0, 4, 5, 1, 4, 2}), row_at(3));
    EXPECT_TRUE(board_->tile_break_queue()->records().empty());
    // The extra cells bring no points: the score is that of the plain three.
    EXPECT_EQ(calls(1, {30, 0}), stage_.calls_named("add_score"));
}

TEST_F(moves_and_matches_test, clear_in_the_middle_of_a_break_queue_and_a_conversion_touches_nothing_later) {
    stage_.game_data().charge_super_power();
    lay({V{5, 4, 5, 4, 2, 4, 5}, V{1, 1, 0, 2, 3, 4, 5}, V{2, 3, 1, 4, 5, 2, 4}, V{3, 2, 4, 5, 1, 4, 2}});
    ASSERT_TRUE(move(2, 2, 2, 1));
    // This starts a second delayed job, so both a conversion and queued breaks are pending when
    // the board is cleared.
    board_->convert_same_type_to_empty_tile_start(tile_enum::TILE_NORMAL_5);
    play_ms(220);
    // Without this check the test could pass with an empty queue and prove nothing about clearing
    // in the middle.
    ASSERT_FALSE(board_->tile_break_queue()->records().empty());
    board_->clear();
    // One second outlasts the 500 ms of the conversion and the delays of the queued groups.
    phone_.step_ms(1000);
    EXPECT_EQ(0u, board_->tile_length());
}

TEST_F(moves_and_matches_test, a_box_in_a_line_scores_its_points_loses_a_life_and_its_creature_stays) {
    lay({V{1, 1, 2, 3, 4, 5, 3}, V{2, 3, 1, 4, 5, 2, 4}});
    boxes().make(0, 0, tile_enum::TILE_SPECIAL_TILEx2);
    ASSERT_TRUE(move(2, 1, 2, 0));
    phone_.step_ms(300);
    // The boxed 1 counts towards the line but stays, and the middle cell still gets its coin.
    EXPECT_EQ((V{1, 26, 0, 3, 4, 5, 3}), row_at(0));
    EXPECT_EQ(1u, dynamic_cast<obj::tile::tile_special_tile&>(*boxes().get_tile(0, 0)).life());
    // The order matters: the box's 60 points are added before the 30 of the line.
    EXPECT_EQ((calls{{60, -1}, {30, 0}}), stage_.calls_named("add_score"));
}

TEST_F(moves_and_matches_test, with_the_real_run_controller_outside_fever_a_three_breaks_only_its_line) {
    // The controller is local to the test while the stage only holds its address, so the pointer
    // is set back to null before the function ends.
    stages::game::brain controller;
    stage_.controller = &controller;
    lay({V{1, 1, 2, 3, 4, 5, 3}, V{2, 3, 1, 4, 5, 2, 4}});
    ASSERT_TRUE(move(2, 1, 2, 0));
    play_ms(1000);
    EXPECT_EQ((V{0, 26, 0, 3, 4, 5, 3}), row_at(0));
    EXPECT_EQ((V{2, 3, 2, 4, 5, 2, 4}), row_at(1));
    EXPECT_EQ(calls(1, {30, 0}), stage_.calls_named("add_score")) << "normal points: 3 x 10";
    stage_.controller = nullptr;
}

TEST_F(moves_and_matches_test, in_fever_a_three_breaks_its_diamond_with_coins_and_a_king_coin_in_the_middle) {
    stage_.stand_in().fever_mode = true;
    lay({V{5, 4, 5, 4, 2, 4, 5}, V{2, 5, 3, 1, 4, 5, 2}, V{1, 1, 0, 2, 3, 4, 5}, V{2, 3, 1, 4, 5, 2, 4},
         V{3, 2, 4, 5, 1, 4, 2}});
    // The 1 completes the line in row 2, and the diamond is centred on (1, 2): column 1 in rows 0
    // and 4, columns 0 to 2 in rows 1 and 3, and columns 0 to 3 in row 2, whose fifth cell would
    // be column -1. The centre gets 27, the other broken cells 26.
    ASSERT_TRUE(move(2, 3, 2, 2));
    play_ms(1000);
    EXPECT_EQ((V{5, 26, 5, 4, 2, 4, 5}), row_at(0));
    EXPECT_EQ((V{26, 26, 26, 1, 4, 5, 2}), row_at(1));
    EXPECT_EQ((V{26, 27, 26, 26, 3, 4, 5}), row_at(2));
    EXPECT_EQ((V{26, 26, 0, 4, 5, 2, 4}), row_at(3)) << "the cell the tile left held nothing to break";
    EXPECT_EQ((V{3, 26, 4, 5, 1, 4, 2}), row_at(4));
    EXPECT_EQ(calls(1, {60, 0}), stage_.calls_named("add_score")) << "fever points: 3 x 20";
}

TEST_F(moves_and_matches_test, coins_items_and_walls_inside_a_wide_pattern_stay_and_locks_break) {
    stage_.game_data().charge_super_power();
    // Coin 26, wall 21 and lock 20 fill the part of row 1 that the pattern covers, and item 40
    // lies in its reach in row 3. Only the lock and the plain 3 beside the item may turn into 0.
    lay({V{5, 4, 5, 4, 2, 4, 5}, V{26, 21, 20, 1, 4, 5, 2}, V{1, 1, 0, 2, 3, 4, 5}, V{40, 3, 1, 4, 5, 2, 4},
         V{3, 2, 4, 5, 1, 4, 2}});
    ASSERT_TRUE(move(2, 3, 2, 2));
    play_ms(1000);
    EXPECT_EQ((V{26, 21, 0, 1, 4, 5, 2}), row_at(1));
    EXPECT_EQ((V{40, 0, 0, 4, 5, 2, 4}), row_at(3));
}

}  // namespace
