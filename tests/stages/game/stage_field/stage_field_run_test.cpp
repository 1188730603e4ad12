// The run on the real game screen: the start that waits for its intro and
// background (and goes on without them when they cannot load), the frame
// handler that runs the current play state unless the frame is empty or
// the run paused, the background that scrolls with the board, a second run
// on the shown screen, and the calls the board, the figures and the HUD
// make into the screen, checked by their effect.
#include <gtest/gtest.h>

#include <filesystem>

#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "runtime/text/fonts.h"
#include "stages/game/bg/bg.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/istage_field.h"
#include "stages/game/scene/scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field/field_fixture.h"
#include "stages/game/state/ready/state_ready_chaser_appear.h"
#include "stages/game/state/ready/state_ready_running_appear.h"
#include "stages/game/state/state_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/button.h"

namespace field_test {
namespace {

using stages::game::brain;

// Counts the frames it is run for, standing in for a play state.
struct probe_state : brain::play_state {
    int executed = 0;
    // Length of the last frame it was run for, which lets a test check the time passed in and not
    // just the number of calls.
    double last_seconds = 0;
    void enter(stages::game::stage_field&) override {}
    void execute(stages::game::stage_field&, double in_seconds) override {
        ++executed;
        last_seconds = in_seconds;
    }
    void exit(stages::game::stage_field&) override {}
};

struct stage_field_run_test : field_fixture {
    // Each state has a single shared instance, so comparing addresses is enough to tell which one
    // is current.
    static bool in_play() { return &stages::game::state::state_play::getInstance() == current_state(); }
    // Lets the opening run its course into play.
    void play() {
        // Allows twenty seconds at 60 frames a second. A failed ASSERT returns from this helper
        // only; the calling test goes on to its next line.
        ASSERT_TRUE(frames_until(in_play, 1200)) << "the ready chain ends in play";
    }
    static double bg_y() { return field()->bg()->current_bg()->y(); }
    // One update of the game with the board at that speed; what the board travelled.
    static double travel_at(double in_speed) {
        auto& physics = field()->tile_list()->util_physics();
        // Start and end speed are set alike and the acceleration to zero, so the speed cannot
        // drift during the update and the distance depends on the given speed alone.
        physics.set_tile_velocity(in_speed);
        physics.set_tile_velocity_end(in_speed);
        physics.set_tile_accel(0);
        // Called directly with a quarter of a second, outside the frame handler, so exactly one
        // update lies between two readings of the background.
        field()->update_game(0.25);
        return physics.move_elapsed();
    }
};

TEST_F(stage_field_run_test, the_first_run_opens_with_the_ready_chain_beneath_the_fading_curtain) {
    enter();
    auto screen = field();
    EXPECT_TRUE(screen->get_scene()->visible());
    EXPECT_TRUE(screen->touchable());
    EXPECT_EQ(&stages::game::state::ready::state_ready_chaser_appear::getInstance(), current_state());
    EXPECT_TRUE(run()->is_game_start());
    EXPECT_FALSE(run()->is_start_consecutively());
    EXPECT_FALSE(screen->tile_list()->visible()) << "the ready states bring the board in";
    EXPECT_DOUBLE_EQ(stages::game::stage_field::BG_MOVE_OFFSET_STAGE_MODE, screen->bg_move_offset());
    // Starting the run also records its level as the one played last.
    EXPECT_EQ(logic::stage_data::stage_data_manager::getInstance().current_stage_lv(),
              logic::stage_data::info::stage_info_manager::getInstance().recent_play_level());
    play();
}

TEST_F(stage_field_run_test, a_run_in_play_opens_no_font_face) {
    const std::uint64_t before_show = rt::fonts::sizes_opened();
    enter();
    // The counter is read at three points, which separates faces opened while loading, during the
    // opening and in play.
    const std::uint64_t shown = rt::fonts::sizes_opened();
    play();
    const std::uint64_t at_play = rt::fonts::sizes_opened();
    // Ten seconds of play, long enough for texts that change during a run to be drawn many times.
    frames(600);
    // Needed for the other two checks to mean anything: a counter that never moved would pass them
    // as well.
    EXPECT_GT(shown, before_show) << "the screen's texts open their faces while it loads";
    EXPECT_EQ(shown, at_play) << "the run's opening (its mission panel) opens none either";
    EXPECT_EQ(at_play, rt::fonts::sizes_opened()) << "a face opened in play stalls a frame";
}

TEST_F(stage_field_run_test, an_empty_frame_or_a_paused_run_runs_no_state) {
    enter();
    // Static, because the state machine is given its address and the probe has to outlive this
    // function.
    static probe_state probe;
    field()->state_machine()->change_state(&probe);
    frames(3);
    EXPECT_EQ(3, probe.executed);
    EXPECT_NEAR(1.0 / 60, probe.last_seconds, 1e-3);
    // A second frame event in the same instant measures no time.
    kolu_test::game_screens::gpu()->dispatch_event(rt::display_events::ENTER_FRAME);
    EXPECT_EQ(3, probe.executed);
    field()->set_is_pause(true);
    frames(180);
    EXPECT_EQ(3, probe.executed);
    field()->set_is_pause(false);
    // One frame after the pause gives one call, so the three seconds spent paused are not made up
    // for.
    frames(1);
    EXPECT_EQ(4, probe.executed);
    // Takes the probe out of the machine before the screen is torn down.
    field()->state_machine()->reset();
}

TEST_F(stage_field_run_test, the_background_scrolls_twice_the_board_in_stage_runs) {
    enter();
    const double before = bg_y();
    const double travel = travel_at(120);
    // A board that stood still would satisfy the next check with any factor.
    ASSERT_GT(travel, 0);
    // If the board travels 10, the background must have moved by 20.
    EXPECT_NEAR(before + 2 * travel, bg_y(), 1e-6);
}

TEST_F(stage_field_run_test, the_background_scrolls_three_times_the_board_in_survival_runs) {
    // Chosen before entering, as the mode and the scroll factor are settled when the run is set
    // up.
    choose_stage(900);
    enter();
    EXPECT_DOUBLE_EQ(stages::game::stage_field::BG_MOVE_OFFSET_SURVIVAL_MODE, field()->bg_move_offset());
    EXPECT_EQ(1u, run()->survival_mode_level());
    const double before = bg_y();
    const double travel = travel_at(120);
    ASSERT_GT(travel, 0);
    // The same 10 of the board would move the background by 30 here.
    EXPECT_NEAR(before + 3 * travel, bg_y(), 1e-6);
}

TEST_F(stage_field_run_test, a_missing_intro_and_background_still_let_the_run_start) {
    // Removed before the visit, so the loads fail from the start and no copy from an earlier run
    // can step in.
    std::filesystem::remove_all(dirs_.cache() / "images/bg");
    std::filesystem::remove_all(dirs_.cache() / "images/skeleton_anim/worldmap/world2");
    enter();
    EXPECT_NE(nullptr, current_state());
    play();
}

TEST_F(stage_field_run_test, without_a_world_the_player_is_taken_back_to_the_map_and_told) {
    logic::world::world_manager::getInstance().set_current_world_info(-1);
    screens()->hold_loading_tuto();
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    // No input is given: the game screen itself has to ask for the map once it finds no world.
    ASSERT_TRUE(frames_until([] { return stage_enum::ID_WORLD == screens()->current_stage_id(); }, 600));
    EXPECT_EQ(nullptr, field()->brain_if_built()) << "the game screen was torn down on the way";
    // Awaited on its own, since the message may appear only some time after the map has become the
    // current screen.
    EXPECT_TRUE(frames_until(
        [] { return ui::popup::gpu::popup_manager::getInstance().is_show(ui::popup::gpu::popup_enums::POPUP_COMMON); },
        120));
}

TEST_F(stage_field_run_test, without_a_stage_record_the_screen_stays_hidden) {
    logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
    screens()->hold_loading_tuto();
    ASSERT_TRUE(screens()->change_stage(stage_enum::ID_FIELD));
    // Five seconds, longer than the tips are held, so a run that was merely late would have
    // started by now.
    frames(300);
    // The load itself does complete; it is the start of the run that is refused, and so no state
    // is entered.
    EXPECT_EQ(common_lib::stage::stage_abstract::COMPLETE_LOAD, field()->loading_state());
    EXPECT_FALSE(field()->visible());
    EXPECT_EQ(nullptr, current_state());
    EXPECT_FALSE(field()->reset_stage_info());
}

TEST_F(stage_field_run_test, a_run_started_again_on_the_shown_screen_reuses_every_object) {
    enter();
    play();
    auto screen = field();
    // The addresses are kept from the first run, so the checks after the restart compare identity
    // and would notice an object built again with equal contents.
    stages::game::game_data* data = run();
    const auto* board = screen->tile_list();
    const auto* heroine = screen->hero();
    const auto* hud = screen->ui_scene();
    logic::game::game_bus::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
    // Each run makes its intro anew: the start goes on once it has loaded.
    ASSERT_TRUE(frames_until([] { return field()->brain_if_built()->is_ready_mode(); }, 300));
    EXPECT_EQ(data, run()) << "the same run data, reset";
    EXPECT_EQ(board, screen->tile_list());
    EXPECT_EQ(heroine, screen->hero());
    EXPECT_EQ(hud, screen->ui_scene());
    EXPECT_TRUE(run()->is_start_consecutively());
    // The data object is the same one, so its figures have to be reset and not simply be new.
    EXPECT_EQ(0u, run()->dist());
    EXPECT_NE(&stages::game::state::ready::state_ready_chaser_appear::getInstance(), current_state())
        << "a run after a run opens the short way, without the chaser's entrance";
    // A second start during the opening is ignored.
    const auto* opening = current_state();
    screen->start_game();
    EXPECT_EQ(opening, current_state());
    play();
}

// --- What the board, the figures and the HUD ask of the screen -----------

TEST_F(stage_field_run_test, a_three_match_scores_three_tiles_and_steps_the_combo) {
    enter();
    play();
    // Called through the interface the board knows, not through the screen's own type.
    stages::game::istage_field& port = *field();
    const std::uint32_t tile = logic::score::local_data::getInstance().get_score(logic::score::score_enum::TYPE_ONE_TILE);
    const double before = run()->total_score();
    EXPECT_TRUE(port.add_score(3 * tile, 0));
    EXPECT_TRUE(port.add_combo(0));
    // Exactly three tiles although a combo was added too: the first step of a chain is worth (1 -
    // 1) units, which is nothing.
    EXPECT_DOUBLE_EQ(before + 3 * tile, run()->total_score());
    EXPECT_EQ(1, field()->combo()->combo_count_value());
}

TEST_F(stage_field_run_test, a_row_dropped_after_the_reserved_end_adds_one_row_of_distance) {
    enter();
    play();
    // Set before the row is dropped, since the case in question is a row that arrives when the end
    // is already reserved.
    run()->set_is_reserved_stage_end(true);
    const std::uint32_t before = run()->dist();
    static_cast<stages::game::istage_field&>(*field()).add_distance(1);
    EXPECT_EQ(before + 1, run()->dist());
}

TEST_F(stage_field_run_test, an_absorbed_coin_adds_its_gold) {
    enter();
    play();
    auto& grid = *field()->tile_list()->container_tiles();
    // Taken before the push, when the length is also the index the new row will get: with 20 rows,
    // 0 to 19, the new one is row 20.
    const int row = static_cast<int>(grid.length());
    // A fresh row of its own, so the coin takes the place of no tile that the running board has
    // laid.
    grid.push_row(obj::tile::logic::tile_row(logic::tile::tile_enum::TILE_MAX_COL));
    grid.make_tile(3, row, logic::tile::tile_enum::TILE_COIN);
    auto coin = grid.get_tile(3, row);
    ASSERT_NE(nullptr, coin);
    const std::uint32_t before = run()->gold();
    EXPECT_TRUE(static_cast<stages::game::istage_field&>(*field()).take_coin(coin.get(), 7, 0.3, true, std::nullopt));
    // Credited within the call itself; no frame has run between the two readings.
    EXPECT_EQ(before + 7, run()->gold());
    EXPECT_EQ(nullptr, grid.get_tile(3, row)) << "the coin left the board";
    // Half a second more, so that whatever the coin set going is played with the tile already off
    // the board.
    frames(30);
}

TEST_F(stage_field_run_test, the_pause_button_pauses_the_run_and_hides_the_board) {
    enter();
    play();
    auto* bar = field()->ui_scene()->hud_btm();
    ASSERT_NE(nullptr, bar);
    ASSERT_TRUE(bar->visible());
    // The box is measured on the stage, so the tap goes through the same input path as a finger
    // and does not call the button's handler directly.
    const rt::rect box = bar->btn_pause()->bounds_in(&phone_.app().stage());
    phone_.app().tap(box.x + box.width / 2, box.y + box.height / 2);
    // A little more than one frame at 60 a second, enough for the tap to be handled.
    phone_.step_ms(20);
    EXPECT_TRUE(run()->is_pause());
    EXPECT_FALSE(field()->tile_list()->visible());
    // Position and state are noted after the pause has begun and compared three seconds later; a
    // board still moving while hidden would be caught here.
    const double board_y = field()->tile_list()->y();
    const auto* state = current_state();
    frames(180);
    EXPECT_EQ(state, current_state());
    EXPECT_DOUBLE_EQ(board_y, field()->tile_list()->y());
}

}  // namespace
}  // namespace field_test
