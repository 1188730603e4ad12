// The two pictures of a run's end on the real game screen: the end scenery
// settled at the top of the screen with the two friends after a goal, and
// the failed banner over a lost run. The pictures are left in the build's
// screenshots folder.
#include <gtest/gtest.h>

#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "stages/game/game_end/game_end.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/stage_field/run_fixture.h"
#include "stages/game/state/game_end/state_end.h"
#include "stages/game/state/state_play.h"

namespace {

struct end_screenshot_test : field_test::run_fixture {
    void open_in_play(std::int32_t in_stage) {
        auto& helps = logic::help::help_manager::getInstance();
        for (const auto type : {logic::help::help_enum::TYPE_TILE_BOX, logic::help::help_enum::TYPE_COMBO})
            helps.push_data(type, false, false);
        open_stage(in_stage);
        ASSERT_TRUE(frames_until([] { return &stages::game::state::state_play::getInstance() == current_state(); }, 1200));
        frames(90);
    }
};

TEST_F(end_screenshot_test, the_end_scenery_settled_with_the_friends_after_a_goal) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(101));
    ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_NONE));
    auto* scenery = screen()->bg_scene()->game_end();
    ASSERT_TRUE(frames_until([&] { return 0 == scenery->y(); }, 200));
    frames(2);
    shoot("end_carpet_settled.png");
}

TEST_F(end_screenshot_test, the_failed_banner_over_a_lost_run) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(202));
    ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_MONSTER));
    frames(45);
    ASSERT_EQ(&stages::game::state::game_end::state_end::getInstance(), current_state());
    shoot("end_failed_banner.png");
}

}  // namespace
