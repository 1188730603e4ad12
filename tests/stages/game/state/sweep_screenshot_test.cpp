// The closing dash of a met mission on the real game screen: first its ready
// second (particles at the heroine over the darkened board), then the dash
// with the mission-clear banner faded in. The pictures are left in the
// build's screenshots folder.
#include <gtest/gtest.h>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "stages/game/brain.h"
#include "stages/game/stage_field.h"
#include "stages/game/stage_field/run_fixture.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tile_breaker/state_tile_breaker.h"

namespace {

struct sweep_screenshot_test : field_test::run_fixture {};

TEST_F(sweep_screenshot_test, the_mission_clear_dash_with_its_particles_and_banner) {
    auto& helps = logic::help::help_manager::getInstance();
    for (const auto type : {logic::help::help_enum::TYPE_TILE_BOX, logic::help::help_enum::TYPE_COMBO,
                            logic::help::help_enum::TYPE_STATE_TILE_BREAK})
        helps.push_data(type, false, false);
    // Stage 2-2, its board full of creatures.
    open_stage(202);
    ASSERT_TRUE(frames_until([] { return &stages::game::state::state_play::getInstance() == current_state(); }, 1200));
    frames(90);
    // The mission-clear settings, asked without the mission test.
    ASSERT_TRUE(screen()->brain().start_tile_breaker_mode(false, true, true, true, true, 0, 19, -1, 24));
    frames(30);
    ASSERT_EQ(&stages::game::state::tile_breaker::state_tile_breaker::getInstance(), current_state());
    shoot("mission_clear_sweep_ready.png");
    frames(30 + 75);
    shoot("mission_clear_sweep.png");
}

}  // namespace
