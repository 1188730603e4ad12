// The opening of a run on the real game screen: the ready chain sampled
// frame by frame, from the first run of a visit and from a run started again
// on the shown screen, into play with the board moving.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "obj/character/hero/hero.h"
#include "stages/game/game_data.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "stages/game/state/play_fixture.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/help/help.h"

namespace {

using play_test::name_of;
using strings = std::vector<std::string>;
namespace ready = stages::game::state::ready;
using stages::game::state::state_play;

// Nothing is added to the base fixture, whose set-up has loaded our own chapters by the time a
// test body begins.
class ready_chain_test : public play_test::play_fixture {};

TEST_F(ready_chain_test, the_first_run_of_a_visit_opens_with_the_chaser_and_plays_on_a_moving_board) {
    // The stage is only opened, not run, before the sampling starts, so the first opening state is
    // still current and becomes the first entry of the list.
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    EXPECT_TRUE(run().is_game_start());
    EXPECT_FALSE(run().is_start_consecutively());
    // No start booster is chosen, so the presentation passes within the backstep's last frame.
    EXPECT_EQ((strings{"chaser appear", "run", "backstep", "start", "play"}), states_until(&state_play::getInstance()));
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y(), screen()->hero()->y());
    auto* board = screen()->tile_list();
    EXPECT_TRUE(board->visible());
    // Our chapters start and end at the same speed, 120 by default, so the expected value does not
    // depend on how far she has run.
    EXPECT_DOUBLE_EQ(120, board->util_physics().tile_velocity()) << "the chapter's speed, restored after the drop";

    const std::uint32_t rows_before = run().dist();
    frames(240);
    EXPECT_EQ("play", name_of(current()));
    EXPECT_LT(rows_before, run().dist()) << "the board scrolls and makes rows";
}

TEST_F(ready_chain_test, each_timed_opening_state_lasts_its_time_and_the_board_drops_in_with_the_backstep) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    // The small amount taken off before rounding up absorbs floating-point error: one second gives
    // 60 frames even if the division yields slightly more than 60, while 1.01 seconds still gives
    // 61.
    const double frame = 1.0 / 60;
    // Whole frames until the sum of the frame times reaches the state's time.
    const auto frames_for = [&](double in_seconds) { return static_cast<int>(std::ceil(in_seconds / frame - 1e-6)); };
    EXPECT_NEAR(frames_for(ready::state_ready_chaser_appear::START_DURATION), frames_in_state(), 1);
    ASSERT_EQ("run", name_of(current()));
    // Called only to run this state out; its length is not checked. It stops on the first frame of
    // the next state, where the entry positions below can be read before a further frame moves
    // anything.
    frames_in_state();
    ASSERT_EQ("backstep", name_of(current()));
    EXPECT_DOUBLE_EQ(ready::state_ready_backstep::BOARD_ENTRY_Y, screen()->tile_list()->y());
    EXPECT_DOUBLE_EQ(ready::state_ready_run::DEST_Y, screen()->hero()->y());
    EXPECT_NEAR(frames_for(ready::state_ready_backstep::DURATION), frames_in_state(), 1);
    ASSERT_EQ("start", name_of(current()));
    EXPECT_DOUBLE_EQ(logic::enums::hero_start_pos_y(), screen()->hero()->y());
    EXPECT_NEAR(frames_for(ready::state_start::DURATION), frames_in_state(), 1);
    EXPECT_EQ("play", name_of(current()));
}

TEST_F(ready_chain_test, help_asked_for_during_the_opening_is_shown_when_the_start_ends) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ("chaser appear", name_of(current()));
    // True means the request was accepted, not that a popup is up. The type is put in reserve, and
    // the reserve is zero again once the tip is released.
    EXPECT_TRUE(screen()->check_show_help_popup(logic::help::help_enum::TYPE_CANDY, false));
    EXPECT_EQ(logic::help::to_number(logic::help::help_enum::TYPE_CANDY), run().reserved_help_type());
    states_until(&ready::state_start::getInstance());
    frames(10);
    EXPECT_FALSE(run().is_pause()) << "held back through the start second";
    states_until(&state_play::getInstance());
    EXPECT_TRUE(run().is_pause()) << "the help popup pauses the run";
    EXPECT_EQ(0u, run().reserved_help_type());
    // Sampled after the pause has begun, so even one frame of scrolling behind the popup would
    // change it.
    const double board_y = screen()->tile_list()->y();
    frames(30);
    EXPECT_DOUBLE_EQ(board_y, screen()->tile_list()->y()) << "nothing runs while the popup is up";
    // The pause comes first and the popup may need more frames to show, hence a wait and not a
    // direct check.
    EXPECT_TRUE(frames_until([] {
        return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_HELP);
    })) << "the tip itself";
}

TEST_F(ready_chain_test, a_run_started_again_on_the_shown_screen_runs_in_at_once) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(0, OPEN_ROAD)));
    ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    frames(30);
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    EXPECT_TRUE(run().is_start_consecutively());
    // The run waits for its new intro, then opens with the run-in.
    ASSERT_TRUE(frames_until([] { return &state_play::getInstance() != current(); }));
    EXPECT_EQ((strings{"running appear", "run", "backstep", "start", "play"}),
              states_until(&state_play::getInstance()));
    const std::uint32_t rows_before = run().dist();
    frames(240);
    EXPECT_LT(rows_before, run().dist());
}

}  // namespace
