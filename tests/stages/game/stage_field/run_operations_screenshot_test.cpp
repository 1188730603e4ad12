// A run of a move-limit stage in play on the real game screen, after a
// chain of ten combos, a few rows and a move: the HUD as the screen lays it
// out for a stage run, with the big combo banner and the moves-left
// splash. The picture is left in the build's screenshots folder.
#include <gtest/gtest.h>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/stage_field/run_fixture.h"
#include "stages/game/state/state_play.h"

namespace {

struct run_operations_screenshot_test : field_test::run_fixture {};

TEST_F(run_operations_screenshot_test, a_move_limit_run_in_play_after_a_chain_of_ten) {
    // This player knows the boxes and the combos already, so no help covers the board.
    auto& helps = logic::help::help_manager::getInstance();
    helps.push_data(logic::help::help_enum::TYPE_TILE_BOX, false, false);
    helps.push_data(logic::help::help_enum::TYPE_COMBO, false, false);
    // Stage 2-2: 43 moves.
    open_stage(202);
    ASSERT_TRUE(frames_until([] { return &stages::game::state::state_play::getInstance() == current_state(); }, 1200));
    // The start banner has gone.
    frames(90);
    for (int row = 0; row < 6; ++row) screen()->add_distance(1);
    for (int step = 0; step < 10; ++step) {
        screen()->add_score(30, 0);
        screen()->add_combo(0);
    }
    for (int move = 0; move < 13; ++move) screen()->sub_move_count();
    ASSERT_EQ(30u, run().remain_move_count());
    frames(12);
    shoot("stage_field_run_operations.png");
}

}  // namespace
