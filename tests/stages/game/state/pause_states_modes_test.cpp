// Which modes of the run the time-stop, bridge and guide-stop states count
// as, and where the item bar's boosters may be used.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stages/game/brain.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_start.h"
#include "stages/game/state/state_build_bridge.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_stop_near_guide.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/state/time_stop/state_time_stop_end.h"

namespace {

using stages::game::brain;
namespace state = stages::game::state;

// One row of the table: a state and the answer expected from each of five mode queries once that
// state is current. The name only labels failures.
struct state_modes {
    const char* name;
    // Not owned: it points at the shared instance that getInstance returns, so rows can be copied
    // freely.
    brain::play_state* state;
    bool time_stop;
    bool guide_stop;
    bool hero_moves;
    bool tile_moves;
    bool use_item;
};

TEST(pause_states_modes_test, time_stop_bridge_and_guide_stop_belong_to_their_modes_and_allow_boosters_as_listed) {
    brain controller;
    const std::vector<state_modes> cases = {
        {"time stop", &state::time_stop::state_time_stop::getInstance(), true, false, true, true, true},
        {"time stop end", &state::time_stop::state_time_stop_end::getInstance(), true, false, true, true, true},
        {"bridge", &state::state_build_bridge::getInstance(), false, false, false, false, false},
        {"guide stop", &state::state_stop_near_guide::getInstance(), false, true, false, true, true},
        {"play", &state::state_play::getInstance(), false, false, true, true, true},
        {"start", &state::ready::state_start::getInstance(), false, false, true, true, true},
        {"run-up", &state::ready::state_ready_run::getInstance(), false, false, false, false, false},
    };
    // Asked before the first change_state, so these two queries must answer false with no current
    // state.
    EXPECT_FALSE(controller.is_enable_use_item_mode()) << "no state";
    EXPECT_FALSE(controller.is_stop_near_guide_mode()) << "no state";
    for (const auto& each : cases) {
        // One controller goes through all rows in order, so an answer left over from the row
        // before would show up here.
        controller.state_machine()->change_state(each.state);
        EXPECT_EQ(each.time_stop, controller.is_time_stop_mode()) << each.name;
        EXPECT_EQ(each.guide_stop, controller.is_stop_near_guide_mode()) << each.name;
        EXPECT_EQ(each.hero_moves, controller.is_enable_hero_move_mode()) << each.name;
        EXPECT_EQ(each.tile_moves, controller.is_enable_tile_move_mode()) << each.name;
        EXPECT_EQ(each.use_item, controller.is_enable_use_item_mode()) << each.name;
        // An exclusion, not an equality: it fails only if a time-stop row also counts as normal.
        // For "play", time_stop is false, so it passes whatever is_normal_mode returns.
        EXPECT_FALSE(controller.is_normal_mode() && each.time_stop) << each.name;
        // Coins may be absorbed only where the heroine may move: "bridge", "guide stop" and
        // "run-up" must refuse, while the other rows are left open.
        EXPECT_FALSE(controller.is_enable_hero_absorb_coin_mode() && !each.hero_moves) << each.name;
    }
    controller.clear();
}

}  // namespace
