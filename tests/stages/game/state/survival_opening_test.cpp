// The opening of a survival run on the real game screen: the walk over the
// bridge with the friends, the wait for the player's start, then the common
// chain at the survival run-up speed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "obj/character/hero/hero.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "stages/game/state/play_fixture.h"

namespace {

using play_test::name_of;
using strings = std::vector<std::string>;
namespace ready = stages::game::state::ready;
using stages::game::state::state_play;

class survival_opening_test : public play_test::play_fixture {
protected:
    static constexpr std::uint32_t BASE_TYPE_SURVIVAL = 2;
};

TEST_F(survival_opening_test, she_walks_over_the_bridge_waits_for_the_start_and_then_runs_up_fast) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_SURVIVAL, OPEN_ROAD)));
    ASSERT_EQ("bridge walk", name_of(current()));
    EXPECT_FALSE(run().is_game_start()) << "not started while the lobby waits";
    EXPECT_TRUE(screen()->brain().is_survival_ready_mode());
    EXPECT_FALSE(screen()->brain().is_ready_mode());
    // 200 px/s from the bottom edge up to her play height.
    const double way = logic::enums::HEIGHT - logic::enums::hero_start_pos_y();
    EXPECT_NEAR(way / ready::state_ready_survival_bridge_walk::VEL * 60, frames_in_state(), 2);
    ASSERT_EQ("survival wait", name_of(current()));
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y(), screen()->hero()->y());
    EXPECT_TRUE(screen()->brain().is_dont_show_pause_popup_mode());
    // The lobby is not part of the game yet; the run waits for its start.
    frames(120);
    EXPECT_EQ("survival wait", name_of(current()));

    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    ASSERT_TRUE(frames_until([] { return &ready::state_ready_survival::getInstance() != current(); }));
    ASSERT_EQ("run", name_of(current()));
    EXPECT_TRUE(run().is_game_start());
    const double y = screen()->hero()->y();
    frames(1);
    EXPECT_NEAR(ready::state_ready_run::VEL_SURVIVAL / 60, y - screen()->hero()->y(), 2) << "the survival run-up speed";
    EXPECT_EQ((strings{"run", "backstep", "start", "play"}), states_until(&state_play::getInstance()));
}

}  // namespace
