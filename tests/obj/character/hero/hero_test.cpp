#include "obj/character/hero/hero.h"

#include <gtest/gtest.h>

#include <vector>

#include "logic/dress_room/full_set/full_set_enum.h"
#include "logic/dress_room/full_set/info/full_set_info_manager.h"
#include "obj/character/hero/brain.h"
#include "obj/character/hero/hero_fixture.h"
#include "obj/character/hero/util_coin_absorption.h"
#include "obj/item/shield.h"
#include "obj/monster/local_data.h"
#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "obj/monster/monster_list.h"
#include "runtime/particles/particle_system.h"
#include "ui/popups/new_item/item_card.h"
#include "stages/game/game_ui/bubble_help/bubble_help.h"
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"
#include "stages/game/game_ui/move_count/move_count_small.h"

namespace {

using obj::character::hero::brain;
using obj::character::hero::hero;
using logic::dress_room::full_set::full_set_manager;
using V = std::vector<std::uint32_t>;
using calls = std::vector<std::vector<std::int64_t>>;
constexpr std::uint32_t C = 26;  // a coin, 1 gold
constexpr std::uint32_t K = 27;  // a king coin, 3 gold
constexpr std::uint32_t W = 21;  // a wall
// Seven zeros, one for each column. The parentheses matter: V{7, 0} would be a row of two cells, 7
// and 0.
const V OPEN(7, 0);

class hero_test : public obj_test::hero_fixture {};

TEST(hero_brain, her_column_is_the_nearest_one_to_her_x) {
    // Columns are 108 apart and start at x -5, so the border between columns 0 and 1 lies at 49,
    // and 49 itself already counts as column 1. In the same way 589 is the border between column 5
    // at 535 and column 6 at 643.
    const std::vector<std::pair<double, int>> cases{{319, 3}, {48, 0}, {49, 1}, {-5, 0}, {643, 6}, {589, 6}, {588, 5}};
    for (const auto& [x, col] : cases) EXPECT_EQ(col, brain::calc_tile_x(x)) << x;
}

TEST_F(hero_test, reset_puts_her_on_column_three_at_her_running_height_with_fresh_boxes) {
    EXPECT_EQ(319, hero_->x());
    EXPECT_EQ(994, hero_->y());
    EXPECT_EQ(3, hero_->current_tile_x());
    EXPECT_EQ(brain::NO_TARGET, hero_->target_tile_x());
    EXPECT_EQ(108, hero_->width());
    EXPECT_EQ(50, hero_->height());
    // The three boxes share their left edge, 31 right of her x (319 + 31 = 350), their width of 68
    // and their bottom edge at 1094. They differ only in how far up they reach: the enemy box is
    // the lowest at 30, then the body at 50 and the full figure at 100.
    const rt::rect body = hero_->rect();
    EXPECT_EQ((std::vector<double>{350, 1044, 68, 50}), (std::vector<double>{body.x, body.y, body.width, body.height}));
    const rt::rect enemy = hero_->rect_for_enemy_collision();
    EXPECT_EQ((std::vector<double>{350, 1064, 68, 30}), (std::vector<double>{enemy.x, enemy.y, enemy.width, enemy.height}));
    const rt::rect full = hero_->rect_full_size();
    EXPECT_EQ((std::vector<double>{350, 994, 68, 100}), (std::vector<double>{full.x, full.y, full.width, full.height}));
    // Each read is its own rectangle: a kept one does not follow her.
    hero_->set_x(211);
    EXPECT_EQ(350, body.x);
    EXPECT_EQ(242, hero_->rect().x);
}

TEST_F(hero_test, she_runs_sideways_at_350_and_lands_on_the_column_with_a_dust_puff) {
    stand_on(2);
    ASSERT_EQ(211, hero_->x());
    stage_.stand_in().hero_move_mode = false;
    ASSERT_TRUE(hero_->set_move_target(3));
    EXPECT_TRUE(dust_->visible());
    // Going right, the puff is placed from where she sets off: 211 + 20 across and 994 + 40 down.
    // Going left from 319 the offset across is 110 instead, which gives the 429 checked at the
    // end.
    EXPECT_EQ(231, dust_->x());
    EXPECT_EQ(1034, dust_->y());
    EXPECT_FALSE(hero_->set_move_target(3)) << "already her target";
    // 108 units at 350 a second: past 319 in the nineteenth frame.
    run_hero(18);
    EXPECT_TRUE(hero_->is_moving());
    EXPECT_NEAR(211 + 350 * 18 / 60.0, hero_->x(), 1e-9);
    // After 18 frames she is at 316. A full nineteenth step would carry her to about 321.8, so
    // landing sets x to exactly 319 and clears the target instead of letting her overshoot.
    run_hero(1);
    EXPECT_EQ(319, hero_->x());
    EXPECT_FALSE(hero_->is_moving());
    EXPECT_EQ(brain::NO_TARGET, hero_->target_tile_x());
    EXPECT_FALSE(hero_->set_move_target(3)) << "she stands on it";
    // Going left the puff rises behind her right side.
    ASSERT_TRUE(hero_->set_move_target(1));
    EXPECT_EQ(429, dust_->x());
}

TEST_F(hero_test, the_zigzag_runs_between_columns_one_and_five_at_700_until_stopped) {
    stand_on(1);
    stage_.stand_in().hero_move_mode = false;
    hero_->start_move_zigzag();
    EXPECT_EQ(5u, hero_->target_tile_x());
    EXPECT_EQ(700, hero_->speed());
    // 432 units at 700 a second: 37.03 frames.
    run_hero(37);
    EXPECT_EQ(5u, hero_->target_tile_x());
    // Frame 38 would pass 535, so she is set on column 5 exactly and the target flips to column 1
    // in the same update.
    run_hero(1);
    EXPECT_EQ(535, hero_->x());
    EXPECT_EQ(1u, hero_->target_tile_x());
    run_hero(10);
    // Stopping restores the normal speed at once but keeps the current target, so she ends on a
    // column and not between two.
    hero_->stop_move_zigzag();
    EXPECT_EQ(350, hero_->speed());
    EXPECT_EQ(1u, hero_->target_tile_x()) << "the leg goes on";
    const double x = hero_->x();
    run_hero(1);
    EXPECT_NEAR(x - 350 / 60.0, hero_->x(), 1e-9);
    // About 309 units are left to column 1, some 54 frames at 350 a second, so 200 frames leave
    // ample room. Once she lands, hero_move_mode is still off and no new target appears.
    run_hero(200);
    EXPECT_EQ(103, hero_->x());
    EXPECT_EQ(brain::NO_TARGET, hero_->target_tile_x()) << "she plans again, and no plan is allowed";
}

TEST_F(hero_test, auto_move_heads_for_the_way_finders_column_and_the_chaser_glides_after_her) {
    lay({OPEN, OPEN, {0, 0, 0, 0, 0, C, 0}, OPEN, OPEN, OPEN, OPEN});
    board_->set_y(1000);
    // Her row is brought up to date by hand, because this test calls auto_move directly instead of
    // running frames.
    hero_->update_current_tile_y();
    ASSERT_EQ(0, hero_->current_tile_y());
    ASSERT_TRUE(hero_->auto_move());
    EXPECT_EQ(5u, hero_->target_tile_x());
    EXPECT_FALSE(hero_->auto_move()) << "the same column again is no change";
    phone_.step_ms(2000);
    // Landed, it beats like a heart round that place.
    EXPECT_NEAR(535 - 300, chaser_->x(), 2);

    // The old target has to go first. With column 5 still set, auto_move would return false for
    // repeating itself, and the refusals below would prove nothing about the gates.
    hero_->reset_target();
    // Each gate refuses, leaving her plan as it was.
    board_->util_physics().set_tile_velocity(0);
    EXPECT_FALSE(hero_->auto_move());
    board_->util_physics().set_tile_velocity(100);
    stage_.stand_in().hero_move_mode = false;
    EXPECT_FALSE(hero_->auto_move());
    stage_.stand_in().hero_move_mode = true;
    // The stage gets only a raw pointer, so this local must stay alive until collision_tile is set
    // back to null.
    auto wall = grid().make_tile(3, 1, logic::tile::to_tile_index(W));
    stage_.collision_tile = wall.get();
    EXPECT_FALSE(hero_->auto_move());
    EXPECT_EQ(brain::NO_TARGET, hero_->target_tile_x());
    stage_.collision_tile = nullptr;
    // With every gate open again the same board gives a plan, which shows that the refusals came
    // from the gates and not from the layout.
    EXPECT_TRUE(hero_->auto_move());
}

TEST_F(hero_test, an_enemy_of_the_game_screen_on_the_better_column_keeps_her_in_her_own) {
    art_.unpack(dirs_.cache(), {"images/skeleton_anim/monster/ball.pack"});
    ASSERT_EQ(report::loaded, load(obj::monster::local_data::getInstance(), obj::monster::local_data::FILENAME,
                                   R"([{"width": 1, "height": 1, "vel": 300, "count": 2, "is_break": 1}])"));
    auto enemies = std::make_shared<obj::monster::monster_list>(stage_);
    stage_.monsters = enemies.get();
    phone_.stage().add_child(enemies);

    lay({OPEN, {0, 0, 0, 0, 0, C, 0}, OPEN, OPEN, OPEN, OPEN, OPEN});
    board_->set_y(1000);
    hero_->update_current_tile_y();
    // This baseline without enemies shows that the coin alone draws her to column 5, so the later
    // refusal can only be put down to the ball.
    ASSERT_EQ(5u, board_->find_auto_move_target(hero_.get(), {})) << "the coin column wins on an empty screen";
    ASSERT_TRUE(enemies->make_item(obj::monster::monster_enum::TYPE_BALL, 5,
                                   obj::monster::local_data::getInstance().get_data(0), std::nullopt));
    obj::monster::monster& ball = *enemies->data().back();
    // The ball's figure arrives over several frames. The limit of 200 turns a figure that never
    // loads into a failed check instead of an endless loop.
    for (int turn = 0; turn < 200 && !ball.is_loaded(); ++turn) phone_.frame();
    ASSERT_TRUE(ball.is_loaded());
    // The ball stands on the coin's cell, one row above her.
    ball.set_y(board_->y() - 108 * 2 - ball.rect().height / 2 + (ball.y() - ball.rect().y));
    EXPECT_FALSE(hero_->auto_move()) << "the enemy closes that way";
    EXPECT_EQ(brain::NO_TARGET, hero_->target_tile_x());

    enemies->clear();
    // The monster data is a shared instance, so the rows loaded here are dropped before another
    // test can meet them.
    obj::monster::local_data::getInstance().reset_load();
}

TEST_F(hero_test, she_plans_again_when_her_feet_enter_a_higher_row) {
    lay({OPEN, OPEN, {0, 0, 0, 0, 0, C, 0}, OPEN, OPEN, OPEN, OPEN, OPEN});
    board_->set_y(1000);
    run_hero(1);
    ASSERT_EQ(5u, hero_->target_tile_x()) << "entering row 0 counts";
    hero_->reset_target();
    run_hero(1);
    EXPECT_EQ(brain::NO_TARGET, hero_->target_tile_x()) << "same row: no new plan";
    // Lowering the board by one row height, 108, moves her up one row on it without changing her
    // own y.
    board_->set_y(1000 + 108);
    run_hero(1);
    EXPECT_EQ(5u, hero_->target_tile_x());
}

TEST_F(hero_test, coins_round_her_fly_to_her_when_her_cell_changes) {
    lay({{0, 0, C, 0, K, 0, 0}, {C, 0, 0, C, 0, 0, 0}, {0, 0, 0, C, 0, 0, 0}});
    board_->set_y(1000);
    stage_.stand_in().hero_move_mode = false;
    hero_->refresh();
    run_hero(1);
    // Row 0 and row 1 from column 2 to 4; the coin two rows up and the far one stay.
    EXPECT_EQ((calls{{1, 1, 1}, {1, 3, 1}, {1, 1, 1}}), stage_.calls_named("take_coin"));
    ASSERT_EQ(3u, stage_.coin_flights.size());
    EXPECT_EQ(0.5, stage_.coin_flights[0].seconds);
    ASSERT_TRUE(stage_.coin_flights[0].destination);
    // The coins fly to a point 30 right of and 30 below her position: 319 + 30 and 994 + 30.
    EXPECT_EQ(349, stage_.coin_flights[0].destination->x);
    EXPECT_EQ(1024, stage_.coin_flights[0].destination->y);
    stage_.clear_calls();
    run_hero(1);
    EXPECT_TRUE(stage_.calls_named("take_coin").empty()) << "same cell: nothing more";
}

TEST_F(hero_test, the_magicians_set_reaches_every_column_two_rows_ahead) {
    ASSERT_TRUE(full_set_manager::getInstance().set_trial(logic::dress_room::full_set::full_set_enum::TYPE_MAGICIAN));
    // The pick-up pattern is worked out on refresh, so a set chosen just before has no effect on
    // it until this call.
    hero_->refresh();
    EXPECT_EQ(43u, hero_->coin_absorption()->pattern().size());
    EXPECT_EQ(29u, hero_->coin_absorption()->relative_count());
    // This coin is three columns to her left and two rows up. Her plain reach of columns 2 to 4 in
    // rows 0 and 1 would miss it, so the single call below depends on the set.
    lay({OPEN, OPEN, {C, 0, 0, 0, 0, 0, 0}});
    board_->set_y(1000);
    stage_.stand_in().hero_move_mode = false;
    run_hero(1);
    EXPECT_EQ(1u, stage_.calls_named("take_coin").size());
}

// A bought set that she wears does what its trial does.
TEST_F(hero_test, the_worn_magicians_set_widens_her_pick_up) {
    hero_->refresh();
    // The plain size is read before the set is bought and worn, so the comparison shows that
    // wearing it makes the difference.
    const std::size_t plain = hero_->coin_absorption()->pattern().size();
    ASSERT_TRUE(logic::dress_room::full_set::info::full_set_info_manager::getInstance().buy(1));
    ASSERT_TRUE(full_set_manager::getInstance().set_current_full_set(1, true, true, false));
    hero_->refresh();
    EXPECT_LT(plain, hero_->coin_absorption()->pattern().size());
    EXPECT_EQ(43u, hero_->coin_absorption()->pattern().size());
}

TEST_F(hero_test, no_coin_flies_outside_the_modes_that_allow_it) {
    lay({{0, 0, C, 0, 0, 0, 0}});
    board_->set_y(1000);
    // The coin in column 2 is within her plain reach, and coins still fly with hero_move_mode off
    // alone, so this is the flag that stops the pick-up.
    stage_.stand_in().hero_absorb_coin_mode = false;
    stage_.stand_in().hero_move_mode = false;
    hero_->refresh();
    run_hero(1);
    EXPECT_TRUE(stage_.calls_named("take_coin").empty());
}

TEST_F(hero_test, the_knights_three_one_tile_shields_come_back_with_every_reset) {
    EXPECT_FALSE(hero_->use_shield_one_tile());
    EXPECT_FALSE(hero_->use_sickle_shield());
    EXPECT_FALSE(hero_->use_big_monster_shield());
    EXPECT_EQ(-1, hero_->recent_used_shield_monster_type());
    ASSERT_TRUE(full_set_manager::getInstance().set_trial(logic::dress_room::full_set::full_set_enum::TYPE_KNIGHT));
    // The trial alone does not hand out the shields here; reset fills the count to three, and does
    // so again after all three are spent.
    hero_->reset();
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(hero_->use_shield_one_tile()) << i;
    EXPECT_FALSE(hero_->use_shield_one_tile());
    EXPECT_EQ(0, hero_->shield_one_tile_count());
    hero_->reset();
    EXPECT_EQ(3, hero_->shield_one_tile_count());
}

TEST_F(hero_test, in_a_bonus_gold_stage_the_thunder_shield_arrives_with_its_card_and_burst_and_never_runs_out) {
    set_stage_type(1);
    phone_.step_ms(100);  // the burst's files arrive
    // Passing true plays the arrival, so the shield stays hidden at first. The card grows from
    // scale 0 to 0.7 within 340 ms, when the burst is already emitting. By 860 ms the shield has
    // taken the card's place, and by 1380 ms emission has ended, though sparks still in the air
    // keep the burst visible for a while.
    ASSERT_TRUE(hero_->check_show_shield_item(true));
    EXPECT_TRUE(hero_->item_card()->visible());
    EXPECT_EQ(0, hero_->item_card()->scale_x());
    EXPECT_FALSE(hero_->shield()->visible());
    phone_.step_ms(340);
    EXPECT_NEAR(0.7, hero_->item_card()->scale_x(), 1e-9);
    ASSERT_NE(nullptr, hero_->thunder_burst());
    EXPECT_TRUE(hero_->thunder_burst()->is_emitting());
    EXPECT_TRUE(hero_->item_card()->visible());
    phone_.step_ms(520);
    EXPECT_FALSE(hero_->item_card()->visible());
    EXPECT_TRUE(hero_->shield()->visible());
    EXPECT_TRUE(hero_->thunder_burst()->is_emitting());
    phone_.step_ms(520);
    EXPECT_FALSE(hero_->thunder_burst()->is_emitting());
    phone_.step_ms(1500);
    EXPECT_FALSE(hero_->thunder_burst()->visible()) << "hidden once its last spark is gone";
    for (int hit = 0; hit < 3; ++hit) EXPECT_TRUE(hero_->use_shield());
}

TEST_F(hero_test, a_costume_trial_hides_the_thunder_shield) {
    set_stage_type(1);
    ASSERT_TRUE(full_set_manager::getInstance().set_trial(2));
    // The shield is shown first, so that finding it hidden afterwards proves the check hides it
    // and does not merely leave it alone.
    hero_->shield()->show();
    EXPECT_FALSE(hero_->check_show_shield_item(false));
    EXPECT_FALSE(hero_->shield()->visible());
}

TEST_F(hero_test, her_bubble_and_counter_stand_on_the_side_with_room) {
    // Side 2 is her right and side 1 her left. Only the last two columns, 5 and 6, use the left.
    const std::vector<std::uint32_t> sides{2, 2, 2, 2, 2, 1, 1};
    for (int col = 0; col < 7; ++col) EXPECT_EQ(sides[static_cast<std::size_t>(col)], hero::calc_side(col)) << col;
    stand_on(4);
    hero_->show_bubble_help(stages::game::game_ui::bubble_help::bubble_help_enum::TYPE_AUTO_MOVE, false);
    hero_->set_move_count(12);
    hero_->refresh_visible_move_count();
    EXPECT_EQ(2u, hero_->bubble_help()->current_dir());
    EXPECT_EQ(2u, hero_->move_count_small()->current_dir());
    // Crossing into column 5 turns both to her left.
    stage_.stand_in().hero_move_mode = false;
    hero_->set_move_target(5);
    // Twelve frames carry her 70 units, from 427 to 497. That is past the border at 481, so she
    // already counts as in column 5 before she lands at 535, and both labels turn during the run.
    run_hero(12);
    ASSERT_EQ(5, hero_->current_tile_x());
    EXPECT_EQ(1u, hero_->bubble_help()->current_dir());
    EXPECT_EQ(1u, hero_->move_count_small()->current_dir());
}

TEST_F(hero_test, the_moves_counter_never_goes_below_zero_and_hides_without_a_limit) {
    hero_->set_move_count(2);
    // Taking 5 from 2 stops at 0, and the missing 3 are not remembered as a debt: adding 3 next
    // gives 3.
    EXPECT_EQ(0, hero_->sub_move_count(5));
    EXPECT_EQ(3, hero_->add_move_count(3));
    // A count of -1 means there is no limit. The label follows only when it is refreshed.
    hero_->set_move_count(-1);
    hero_->refresh_visible_move_count();
    EXPECT_FALSE(hero_->move_count_small()->visible());
}

TEST_F(hero_test, blown_away_she_flies_off_the_side_she_stands_on_and_is_hidden) {
    // Reset left her on column 3, which counts as the right half, so she goes to +1500. From
    // column 2 she goes to -1500.
    hero_->blow();
    phone_.step_ms(1600);
    EXPECT_EQ(1500, hero_->x());
    EXPECT_EQ(1500, hero_->y());
    EXPECT_FALSE(hero_->visible());
    hero_->reset();
    stand_on(2);
    hero_->blow();
    phone_.step_ms(1600);
    EXPECT_EQ(-1500, hero_->x());
}

TEST_F(hero_test, a_tap_on_her_asks_for_help_only_when_no_tile_near_her_can_be_moved) {
    wait_for_views();
    hero_->reset();
    phone_.frame();
    // The board's lowest row lies wholly above her.
    board_->set_y(800);
    lay({{0, 0, 1, 2, 3, 0, 0}, OPEN});
    // The tap is offset from her top left corner: 65 across is the middle of her body box (31 + 68
    // / 2), and 60 down is just inside its top edge at 50.
    phone_.tap(hero_->x() + 65, hero_->y() + 60);
    EXPECT_TRUE(hero_->bubble_help()->visible());
    hero_->hide_bubble_help(false);
    // Row 0 reaches her, and a creature beside her can be moved.
    board_->set_y(1000);
    hero_->update_current_tile_y();
    phone_.tap(hero_->x() + 65, hero_->y() + 60);
    EXPECT_FALSE(hero_->bubble_help()->visible());
    // Out of normal play no tap helps.
    board_->set_y(800);
    stage_.stand_in().normal_mode = false;
    phone_.tap(hero_->x() + 65, hero_->y() + 60);
    EXPECT_FALSE(hero_->bubble_help()->visible());
}

}  // namespace
