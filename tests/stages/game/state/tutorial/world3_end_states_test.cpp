// The game screen around world 3's boss: before it, Zizi walks in, stands,
// is startled and runs, the heroine races after her with the chaser behind
// and Zizi is gone once she reaches her height; after it, Zizi lets the gold
// box go into the end scene and runs off, the heroine puzzled only in
// world 3.
#include <gtest/gtest.h>

#include "story_fixture.h"
#include "logic/enums.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/effect/pop_effect.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_kolu_chase.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_idle.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_walk.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace {

using tutorial::logic::tutorial_enum;
namespace lesson_states = stages::game::state::tutorial;
namespace ready = lesson_states::world3_end_ready;

using world3_end_states_test = play_test::story_fixture;

TEST_F(world3_end_states_test, before_the_boss_zizi_walks_in_runs_and_the_heroine_chases_her_to_her_height) {
    // The story is started before the stage opens, because the screen's first state is then the
    // story's walk and not the ordinary start.
    ASSERT_TRUE(kolu_test::start_silent_story(tutorial_enum::TYPE_WORLD3_END_READY));
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ(&ready::state_tuto_ready_zizi_walk::getInstance(), current()) << "the story's own start";
    auto* hero = screen()->hero();
    EXPECT_FALSE(hero->visible());
    auto* zizi = screen()->zizi();
    ASSERT_NE(zizi, nullptr);
    EXPECT_EQ(294, zizi->x());
    states_until(&ready::state_tuto_ready_zizi_idle::getInstance());
    ASSERT_EQ(&ready::state_tuto_ready_zizi_idle::getInstance(), current());
    EXPECT_LE(zizi->y(), logic::enums::hero_start_pos_y());
    // At 60 frames a second two seconds are 120 frames. The helper gives up at 900 without
    // failing, so a step that never moves shows here as 900 against 120.
    EXPECT_NEAR(120, frames_until_step_moves(), 2) << "two seconds standing";
    EXPECT_EQ(paused(), current());

    // Counted before the surprise and compared at the end of the test: whatever pops up in between
    // must be gone again by then.
    const int marks = screen()->pop_effect()->num_children();
    raise(tutorial_enum::STATE_WORLD3_END_READY_ZIZI_SURPRISE);
    phone_.frame();
    EXPECT_EQ(paused(), current());

    raise(tutorial_enum::STATE_WORLD3_END_READY_ZIZI_RUNAWAY);
    states_until(&ready::state_tuto_ready_kolu_chase::getInstance());
    ASSERT_EQ(&ready::state_tuto_ready_kolu_chase::getInstance(), current());
    EXPECT_LE(zizi->y(), 600);
    EXPECT_TRUE(hero->visible());
    EXPECT_DOUBLE_EQ(logic::enums::HEIGHT, hero->y()) << "she comes from the bottom";
    // y grows downwards, so the gap is positive: the heroine starts at HEIGHT with Zizi at 600 or
    // less. It is taken before the chase moves on, to be compared after it.
    const double gap = hero->y() - zizi->y();
    frames_until_step_moves();
    EXPECT_EQ(paused(), current());
    EXPECT_LE(zizi->y(), 100);
    EXPECT_NEAR(gap, hero->y() - zizi->y(), 1e-6) << "they run at one speed";

    // From here Zizi is looked up through the screen again and not through the local pointer,
    // since this state's end removes her.
    raise(tutorial_enum::STATE_WORLD3_END_READY_KOLU_CHASE_ZIZI_TOP);
    frames_until_step_moves();
    EXPECT_LE(hero->y(), 360);
    EXPECT_EQ(nullptr, screen()->zizi()) << "leaving the chase's top takes Zizi away";
    EXPECT_EQ(marks, screen()->pop_effect()->num_children());
}

TEST_F(world3_end_states_test, after_the_boss_zizi_lets_the_box_go_and_runs_off_puzzling_the_heroine_only_in_world_3) {
    ASSERT_TRUE(kolu_test::start_silent_story(tutorial_enum::TYPE_WORLD3_END_RESULT));
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    // This story has no walk-in to bring Zizi, so the test places her itself, low enough that
    // reaching 100 takes a real run, and shows the box so that its hiding can be seen.
    auto* zizi = screen()->init_zizi();
    ASSERT_NE(zizi, nullptr);
    zizi->set_y(400);
    zizi->set_visible_gold_box(true);

    raise(tutorial_enum::STATE_WORLD3_END_RESULT_ZIZI_FREE);
    EXPECT_FALSE(zizi->gold_box() && zizi->gold_box()->visible()) << "the box went into the end scene";
    frames_until_step_moves();
    EXPECT_LE(zizi->y(), 100);
    EXPECT_EQ(paused(), current());

    // Taken after the first run, so the difference is this number's alone. No frame passes before
    // the check: the mark is added while the event is dispatched.
    const int marks = screen()->pop_effect()->num_children();
    raise(tutorial_enum::STATE_WORLD3_END_RESULT_ZIZI_RUNAWAY);
    EXPECT_EQ(marks + 1, screen()->pop_effect()->num_children()) << "world 3's heroine wonders";
    frames_until_step_moves();
    EXPECT_LE(zizi->y(), -200);

    // She is already at -200 or less, where the last check would hold without any move; back at
    // 400 she has 600 units to run again. The marks are counted afresh, as the earlier one may
    // have gone meanwhile.
    zizi->set_y(400);
    const int after = screen()->pop_effect()->num_children();
    raise(tutorial_enum::STATE_WORLD8_END_RESULT_ZIZI_RUNAWAY);
    EXPECT_EQ(after, screen()->pop_effect()->num_children()) << "world 8's does not";
    frames_until_step_moves();
    EXPECT_LE(zizi->y(), -200);
}

}  // namespace
