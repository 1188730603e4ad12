// The game screen's cut-scenes of worlds 5 to 8: walks that hand the story
// on where they arrive (clamped or not, as each scene is told), Lily and
// the chaser gone once the heroine has entered the nightmare, Richard's
// lines by the story's step, and the heroine's walk up to Zizi, who lets
// go of the gold box as she arrives.
#include <gtest/gtest.h>

#include "story_fixture.h"
#include "logic/enums.h"
#include "obj/character/chaser/chaser.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/state/tutorial/world6_go_nightmare/richard_lines.h"
#include "stages/game/state/tutorial/world6_start_nightmare/state_tuto_ready_kolu_and_lily_walk.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"

namespace {

using tutorial::logic::tutorial_enum;
namespace lesson_states = stages::game::state::tutorial;

class late_world_scene_states_test : public play_test::story_fixture {
public:
    // The run stands in play, and a story of that type runs (started once
    // play is reached: a lesson running at the run's start holds the start
    // and takes the run on itself).
    void open_in_story(std::uint32_t in_type) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
        ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
        ASSERT_TRUE(kolu_test::start_silent_story(in_type));
    }
};

TEST_F(late_world_scene_states_test, to_jack_s_door_her_friends_turn_and_follow_once_she_is_half_way) {
    ASSERT_NO_FATAL_FAILURE(open_in_story(tutorial_enum::TYPE_WORLD5_END));
    auto* hero = screen()->hero();
    auto* friends = screen()->friend_list();
    friends->show();
    auto cook = friends->get_item(0);
    hero->set_y(700);
    const double cook_y = cook->y();
    raise(tutorial_enum::STATE_MOVE_TO_JACK_DOOR);
    for (int i = 0; i < 30; ++i) phone_.frame();
    EXPECT_EQ(cook_y, cook->y()) << "they wait until she passes 500";
    frames_until_step_moves();
    EXPECT_EQ(paused(), current());
    EXPECT_LE(hero->y(), 300);
    EXPECT_TRUE(cook->back()->visible()) << "turned to follow her";
    EXPECT_LT(cook->y(), cook_y);
}

TEST_F(late_world_scene_states_test, into_the_nightmare_the_heroine_rises_and_fades_and_lily_and_the_chaser_go) {
    ASSERT_NO_FATAL_FAILURE(open_in_story(tutorial_enum::TYPE_WORLD6_GO_NIGHTMARE));
    auto* hero = screen()->hero();
    auto lily = screen()->friend_list()->lily();
    ASSERT_NE(lily, nullptr);
    lily->show();
    hero->set_y(800);
    raise(tutorial_enum::STATE_RUN_TO_NIGHTMARE);
    // 500 units at 1000 a second; arriving, the story takes its next step
    // (shown a second later).
    EXPECT_NEAR(30, frames_until_step_moves(), 2);
    phone_.frame();
    EXPECT_EQ(paused(), current()) << "through the entering within two frames";
    EXPECT_NE(lily, screen()->friend_list()->lily()) << "Lily left; the next use makes her anew";
    EXPECT_FALSE(screen()->chaser()->visible());
    for (int i = 0; i < 61; ++i) phone_.frame();
    EXPECT_DOUBLE_EQ(0, hero->alpha()) << "she rose into the nightmare and faded";
    EXPECT_DOUBLE_EQ(100, hero->y()) << "200 above the entrance, where she was set exactly";
}

TEST_F(late_world_scene_states_test, world_6_s_boss_opens_with_the_heroine_and_lily_walking_to_her_start_height) {
    ASSERT_TRUE(kolu_test::start_silent_story(tutorial_enum::TYPE_WORLD6_END_READY));
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ(&lesson_states::world6_start_nightmare::state_tuto_ready_kolu_and_lily_walk::getInstance(), current());
    auto* hero = screen()->hero();
    EXPECT_DOUBLE_EQ(logic::enums::HEIGHT + 30, hero->y());
    auto lily = screen()->friend_list()->lily();
    EXPECT_EQ(150, lily->x());
    frames_until_step_moves();
    EXPECT_EQ(paused(), current());
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y(), hero->y()) << "set exactly to her start height";
    EXPECT_NEAR(lily->y() + 30, hero->y(), 200.0 / 60) << "Lily walked beside her, not clamped";
}

TEST_F(late_world_scene_states_test, richard_speaks_at_six_steps_and_shows_empty_bubbles_at_the_others) {
    for (std::uint32_t step : {5u, 8u, 11u, 17u, 18u, 19u}) {
        const auto [left, right] = lesson_states::world6_go_nightmare::richard_lines(step);
        EXPECT_FALSE(left.empty()) << step;
        EXPECT_NE(std::string::npos, right.find('\n')) << step << ": two or three lines";
    }
    for (std::uint32_t step : {0u, 6u, 20u, 25u}) {
        const auto [left, right] = lesson_states::world6_go_nightmare::richard_lines(step);
        EXPECT_TRUE(left.empty() && right.empty()) << step;
    }
}

TEST_F(late_world_scene_states_test, the_heroine_goes_up_to_zizi_who_lets_go_of_the_gold_box_as_she_arrives) {
    ASSERT_NO_FATAL_FAILURE(open_in_story(tutorial_enum::TYPE_WORLD8_END_RESULT));
    auto* zizi = screen()->init_zizi();
    zizi->set_y(200);
    zizi->set_visible_gold_box(true);
    raise(tutorial_enum::STATE_WORLD8_END_RESULT_KOLU_GO_TO_ZIZI);
    phone_.frame();
    EXPECT_EQ(paused(), current()) << "the walk goes on without the state";
    for (int i = 0; i < 60; ++i) phone_.frame();
    EXPECT_TRUE(zizi->gold_box()->visible()) << "not before she arrives";
    for (int i = 0; i < 40; ++i) phone_.frame();
    EXPECT_DOUBLE_EQ(370, screen()->hero()->y());
    EXPECT_FALSE(zizi->gold_box()->visible());
}

}  // namespace
