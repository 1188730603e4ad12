// The game screen under the opening lesson: the run starts with the
// heroine's walk-in, which ends exactly at her start height and takes the
// lesson on; a state number moves the screen into the lesson's moment (the
// companions run down and stop exactly at the top of the field), a number of
// another screen changes nothing; and a lesson that ends in one of its own
// states hands the run back to its ordinary start.
#include <gtest/gtest.h>

#include <memory>

#include "../play_fixture.h"
#include "logic/enums.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_down.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_walk.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace {

using tutorial::logic::tutorial_enum;
namespace lesson_states = stages::game::state::tutorial;

class tutorial_states_test : public play_test::play_fixture {
public:
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        tutorial::logic::tutorial_entries::install();
        ASSERT_TRUE(lessons().start(tutorial_enum::TYPE_WORLD1_START));
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    }
    static tutorial::logic::tutorial_manager& lessons() { return tutorial::logic::tutorial_manager::getInstance(); }
    static double start_y() { return logic::enums::HEIGHT - logic::enums::HERO_START_POS_FROM_BOTTOM; }
    // Frames until the state is current; the frames it took.
    int frames_until_state(const play_test::play_state* in_state, int in_max = 600) {
        int count = 0;
        while (current() != in_state && count < in_max) {
            phone_.frame();
            ++count;
        }
        return count;
    }
};

TEST_F(tutorial_states_test, the_lesson_opens_with_the_walk_in_which_ends_at_her_start_height) {
    ASSERT_EQ(&lesson_states::world1_start::state_tuto_ready_kolu_walk::getInstance(), current());
    EXPECT_EQ(0u, lessons().current_step());
    const int frames = frames_until_state(&lesson_states::state_tuto_pause::getInstance());
    // (HEIGHT - start height) / 200 per second: 372 / 200 = 1.86 s.
    EXPECT_NEAR(1.86 * 60, frames, 2);
    EXPECT_DOUBLE_EQ(start_y(), screen()->hero()->y()) << "never above her start height";
    EXPECT_EQ(1u, lessons().current_step()) << "the walk-in takes the lesson on";
}

TEST_F(tutorial_states_test, a_number_moves_the_screen_and_a_number_of_another_screen_does_not) {
    frames_until_state(&lesson_states::state_tuto_pause::getInstance());
    for (std::uint32_t other : {16u, 22u, 26u, 34u, 56u, 63u}) {
        lessons().dispatch_state_change_event(other);
        EXPECT_EQ(&lesson_states::state_tuto_pause::getInstance(), current()) << other;
    }
    const std::uint32_t step = lessons().current_step();
    lessons().dispatch_state_change_event(tutorial_enum::STATE_WORLD1_START_FRIENDS_RUN_DOWN);
    ASSERT_EQ(&lesson_states::world1_start::state_tuto_ready_friends_run_down::getInstance(), current());
    auto first = screen()->friend_list()->get_item(0);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(-200, first->y());
    const int frames = frames_until_state(&lesson_states::state_tuto_pause::getInstance());
    EXPECT_NEAR(0.95 * 60, frames, 2) << "570 units at 600 a second";
    EXPECT_DOUBLE_EQ(370, first->y());
    EXPECT_DOUBLE_EQ(370, screen()->friend_list()->get_item(1)->y());
    EXPECT_EQ(step + 1, lessons().current_step());
}

// Without its art (or a step with nothing to show) the lesson ends; the run
// it held in its own states takes its ordinary start.
TEST_F(tutorial_states_test, a_lesson_that_ends_in_its_own_state_hands_the_run_back) {
    ASSERT_EQ(&lesson_states::world1_start::state_tuto_ready_kolu_walk::getInstance(), current());
    ASSERT_TRUE(lessons().end());
    EXPECT_EQ(&stages::game::state::ready::state_ready_run::getInstance(), current());
    states_until(&stages::game::state::state_play::getInstance());
    EXPECT_EQ("play", play_test::name_of(current()));
}

}  // namespace
