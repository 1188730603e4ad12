// The walks at the end of a run on the real game screen: the fail walk
// into the lock tiles with its bounce, fail mark and sad face; the success
// walk with the companions following and the stop once the right one is
// out of sight; the slower walk in which she pushes the reward picture.
#include <gtest/gtest.h>

#include "stages/game/brain.h"
#include "stages/game/state/game_end/walk_fixture.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/reward_mint/state_fall_gift_box.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"
#include "common_lib/image/image_manager.h"
#include "stages/game/game_end/obj/fail_emotion.h"

namespace {

using logic::reward::reward_enum;
using walk_test::state_stop_hero;
using stages::game::state::game_end::state_move_fail_hero;
using stages::game::state::game_end::state_move_succ_hero;
using stages::game::state::game_end::state_move_succ_hero_with_reward;

struct end_walks_test : walk_test::walk_fixture {};

TEST_F(end_walks_test, the_fail_walk_bumps_into_the_middle_lock_slides_back_and_turns_sad) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(false, reward_of(reward_enum::TYPE_GOLD, 100)));
    const double lock_bottom = middle_obstacle().y() + middle_obstacle().height();
    auto& walk = state_move_fail_hero::getInstance();
    enter(walk);
    // Up at 700 until her box top reaches the lock's lower edge.
    ASSERT_GE(frames_to([&] { return walk.is_collided(); }), 0);
    const double bump_y = heroine().y();
    EXPECT_LE(bump_y + 50, lock_bottom);
    EXPECT_GT(bump_y + 50, lock_bottom - 700.0 / 60 - 0.01);
    EXPECT_EQ((std::vector<int>{300}), vibrated_);
    EXPECT_DOUBLE_EQ(-400, walk.speed());

    // 200 units back down in a second, then at rest.
    const int back_frames = frames_to([&] { return !in_state(walk); });
    EXPECT_NEAR(60, back_frames, 1);
    // Frame by frame the speed law gives a little less than 200.
    EXPECT_NEAR(bump_y + 200, heroine().y(), 5);
    EXPECT_EQ(1u, vibrated_.size()) << "one bump per walk";
    EXPECT_TRUE(in_state(state_stop_hero::getInstance()));
    EXPECT_DOUBLE_EQ(1, state_stop_hero::getInstance().duration());

    // The fail mark 100 right of and 70 above her.
    int marks = 0;
    for (const auto& each : scene().children())
        if (auto emotion = std::dynamic_pointer_cast<stages::game::game_end::obj::fail_emotion>(each)) {
            ++marks;
            EXPECT_TRUE(emotion->visible());
            EXPECT_DOUBLE_EQ(heroine().x() + 100, emotion->x());
            EXPECT_DOUBLE_EQ(heroine().y() - 70, emotion->y());
        }
    EXPECT_EQ(1, marks);
}

TEST_F(end_walks_test, the_success_walk_ends_when_the_right_companion_is_out_of_sight) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, std::nullopt));
    auto& walk = state_move_succ_hero::getInstance();
    enter(walk);
    const double left_x = companion(0).x();
    const double right_x = companion(1).x();
    const double friends_y = companion(0).y();

    // The companions wait until she has passed y 300.
    ASSERT_GE(frames_to([&] { return walk.is_start_friends(); }), 0);
    EXPECT_LE(heroine().y(), 300);
    EXPECT_GT(heroine().y(), 300 - 1000.0 / 60 - 0.01);
    EXPECT_DOUBLE_EQ(friends_y, companion(0).y());
    phone_.frame();
    // Sideways first, the right one at 0.8 of the left one's pace.
    const double left_step = companion(0).x() - left_x;
    const double right_step = right_x - companion(1).x();
    EXPECT_GT(left_step, 0);
    EXPECT_NEAR(0.8 * left_step, right_step, 1e-9);
    EXPECT_DOUBLE_EQ(friends_y, companion(1).y());

    // The stop once the right companion is at y -300, not when she has gone.
    ASSERT_GE(frames_to([&] { return !in_state(walk); }), 0);
    EXPECT_TRUE(in_state(state_stop_hero::getInstance()));
    EXPECT_LE(companion(1).y(), -300);
    EXPECT_GT(companion(1).y(), -300 - 1000.0 / 60 - 0.01);
    EXPECT_LT(heroine().y(), -300);
    EXPECT_DOUBLE_EQ(0.1, state_stop_hero::getInstance().duration());
    EXPECT_TRUE(vibrated_.empty());
}

TEST_F(end_walks_test, a_reward_left_in_the_scene_lets_the_gift_box_fall_at_y_400) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_GOLD, 100)));
    scene().set_reward(reward_of(reward_enum::TYPE_GOLD, 100), true, true);
    enter(state_move_succ_hero::getInstance());
    ASSERT_GE(frames_to([] { return !in_state(state_move_succ_hero::getInstance()); }), 0);
    EXPECT_TRUE(in_state(stages::game::state::game_end::reward_mint::state_fall_gift_box::getInstance()));
    EXPECT_LE(heroine().y(), 400);
    EXPECT_GT(heroine().y(), 400 - 1000.0 / 60 - 0.01);
    EXPECT_TRUE(box().visible());
}

TEST_F(end_walks_test, the_slow_walk_pushes_the_reward_picture_once_she_touches_it) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, std::nullopt));
    auto picture = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "gold_box");
    ASSERT_TRUE(scene().show_reward_using_texture(picture, 330, 500, true));
    const auto& img = scene().img_reward();
    ASSERT_NE(nullptr, img);
    EXPECT_NEAR(100, img->width(), 1e-6);
    const double bottom = img->y() + img->height();
    auto& walk = state_move_succ_hero_with_reward::getInstance();
    enter(walk);
    ASSERT_GE(frames_to([&] { return walk.is_touched(); }), 0);
    EXPECT_LE(heroine().y() + 50, bottom);
    // From the touch on the picture keeps the same distance ahead of her.
    const double gap = heroine().y() - img->y();
    const double touched_at = img->y();
    for (int i = 0; i < 20; ++i) phone_.frame();
    EXPECT_NEAR(gap, heroine().y() - img->y(), 1e-6);
    EXPECT_NEAR(touched_at - 20 * 500.0 / 60, img->y(), 500.0 / 60);
    ASSERT_GE(frames_to([&] { return !in_state(walk); }), 0);
    EXPECT_TRUE(in_state(state_stop_hero::getInstance()));
}

TEST_F(end_walks_test, leaving_the_game_does_not_pause_the_run_while_the_reward_popup_waits) {
    // With a reward the step waits for its popup to close.
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_GOLD, 100)));
    auto& run_brain = screen()->brain();
    EXPECT_FALSE(run_brain.is_dont_show_pause_popup_mode());
    enter(stages::game::state::game_end::reward::state_show_reward_popup::getInstance());
    EXPECT_TRUE(run_brain.is_dont_show_pause_popup_mode());
    enter(state_move_succ_hero::getInstance());
    EXPECT_FALSE(run_brain.is_dont_show_pause_popup_mode());
}

}  // namespace
