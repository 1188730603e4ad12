// World 3's boss ending on the real game screen: the end scene brings in
// Zizi caught with the gold box before the companions, the story talks
// through its 24 steps with the screen's own states (she is let go, leaves
// the box and runs off; the group walks to the reward), then the success
// screen follows and both of the boss stage's stories are marked told.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common_lib/layer/gpu/layer_manager.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tutorial/story_fixture.h"
#include "tutorial/logic/tutorial_entries.h"
#include "tutorial/logic/tutorial_enum.h"
#include "../story_player.h"
#include "tutorial/logic/type/world3/type_world3_end_result.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/gpu/decoration.h"

namespace {

using ui::figure::friend_::friend_list;
using tutorial::logic::tutorial_enum;
using tutorial::logic::type::world3::type_world3_end_result;

struct type_world3_end_result_test : play_test::story_fixture {
    void SetUp() override {
        story_fixture::SetUp();
        if (HasFatalFailure()) return;
        common_lib::layer::gpu::layer_manager::getInstance()->init_layer();
        tutorial::logic::tutorial_entries::install();
    }
    static bool told(logic::help::help_type in_help) { return logic::help::help_manager::getInstance().is_exist(in_help); }
};

// The story is started as the goal's check starts it on world 3's boss
// stage (the check itself is the engine's own test); the road is ours.
TEST_F(type_world3_end_result_test, zizi_caught_at_the_goal_gives_the_box_back_and_runs_off_before_the_success_screen) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ("play", states_until(&stages::game::state::state_play::getInstance()).back());
    // Started once the run plays: a story running at the start holds the start back.
    ASSERT_TRUE(lessons().start(tutorial_enum::TYPE_WORLD3_END_RESULT));
    // At the goal with a star; the carpet's stop takes the story on.
    screen()->add_score(5000, -1);
    ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_NONE));
    ASSERT_TRUE(frames_until([] { return 0 < lessons().current_step(); }, 60 * 10)) << "the carpet never stopped";
    EXPECT_EQ(paused(), current());
    auto* zizi = screen()->zizi();
    ASSERT_NE(zizi, nullptr) << "the end scene brought her in";
    EXPECT_EQ(314, zizi->x());
    EXPECT_GT(zizi->y(), 0) << "down with the scene";
    EXPECT_TRUE(zizi->gold_box() && zizi->gold_box()->visible());
    EXPECT_EQ(200, screen()->friend_list()->get_item(friend_list::TYPE_COOK)->x());
    EXPECT_EQ(450, screen()->friend_list()->get_item(friend_list::TYPE_LOCK_KILLER)->x());

    std::vector<std::uint32_t> steps;
    bool box_left = false, ran_off = false;
    tutorial_test::play_story(phone_, steps, [&](std::uint32_t in_step) {
        if (type_world3_end_result::STEP_KOLU_SAY + 1 == in_step) {
            // Zizi caught with the box, to look at.
            frames(30);
            shoot("tuto_world3_end_result.png");
        }
        if (type_world3_end_result::STEP_ZIZI_FREE + 1 == in_step)
            box_left = screen()->zizi() && !screen()->zizi()->gold_box()->visible();
        if (type_world3_end_result::STEP_ZIZI_RUNAWAY + 1 == in_step)
            ran_off = screen()->zizi() && screen()->zizi()->y() <= -200;
    });
    ASSERT_FALSE(lessons().is_playing()) << "last step " << (steps.empty() ? 0 : steps.back());
    std::vector<std::uint32_t> all;
    for (std::uint32_t i = 1; i < type_world3_end_result::STEP_END; ++i)
        if (type_world3_end_result::STEP_NARRATION_END != i) all.push_back(i);
    EXPECT_EQ(all, steps) << "every step once, in order (the closing wait counts as the last at once)";
    EXPECT_TRUE(box_left) << "she left the box to the scene";
    EXPECT_TRUE(ran_off);
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD3_END_READY)) << "the boss run's own story stops too";
    EXPECT_TRUE(told(logic::help::help_enum::TYPE_STORY_WORLD3_END_RESULT));
    const auto* result = &stages::game::state::game_end::state_result::getInstance();
    states_until(result, 120);
    EXPECT_EQ(result, current()) << "the success screen follows";
}

}  // namespace
