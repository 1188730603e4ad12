// Pictures of the end walks on the real game screen, left in the build's
// screenshots folder: the gold box turned into the reward's picture with
// the question marks over the heroine and her companions, and the end of
// the fail walk (the lock tiles, the heroine facing the player sadly with
// the fail mark, the crying companions).
#include <gtest/gtest.h>

#include "stages/game/state/game_end/walk_fixture.h"
#include "stages/game/state/game_end/reward/state_meet_gift_box.h"
#include "stages/game/state/game_end/reward/state_show_reward.h"
#include "stages/game/state/game_end/state_move_fail_hero.h"

namespace {

using logic::reward::reward_enum;

struct end_walks_screenshot_test : walk_test::walk_fixture {};

TEST_F(end_walks_screenshot_test, the_gold_box_turned_into_the_reward_with_question_marks) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(true, reward_of(reward_enum::TYPE_GOLD, 300)));
    namespace reward = stages::game::state::game_end::reward;
    enter(reward::state_meet_gift_box::getInstance());
    ASSERT_GE(frames_to([] { return in_state(reward::state_show_reward::getInstance()); }), 0);
    frames(24);
    ASSERT_NE(nullptr, scene().img_reward());
    ASSERT_EQ(3u, questions().size());
    shoot("end_gold_box_reward.png");
}

TEST_F(end_walks_screenshot_test, the_end_of_the_fail_walk) {
    ASSERT_NO_FATAL_FAILURE(open_at_goal(false, reward_of(reward_enum::TYPE_GOLD, 300)));
    enter(stages::game::state::game_end::state_move_fail_hero::getInstance());
    ASSERT_GE(frames_to([] { return in_state(walk_test::state_stop_hero::getInstance()); }), 0);
    frames(20);
    shoot("end_fail_walk.png");
}

}  // namespace
