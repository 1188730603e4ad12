// The sweeps of a run on the real game screen: the tile-breaker dash in its
// four settings (mission clear, end of board, star, survival start dash),
// the fast-up sweep with its return to play, and the requests they refuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/score/local_data.h"
#include "logic/score/score_enum.h"
#include "logic/starmode/local_data.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "runtime/display/image.h"
#include "runtime/particles/particle_system.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/word/animated_banner.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"

namespace {

using play_test::name_of;
using logic::tile::tile_enum;
using stages::game::state::fastup::state_fastup;
using stages::game::state::fastup::state_fastup_end;
using stages::game::state::state_play;
using stages::game::state::tile_breaker::state_tile_breaker;
using stages::game::state::ready::state_start;
using strings = std::vector<std::string>;

// Sets off sweeps by score, star tile, start event or direct request, then reads the settings from
// the state singletons and steps frames to watch the board. A dash is merely scheduled by its
// request, so the tests run one frame before they look, while a fast-up is entered within the
// call. A dash with a distance goes on through the fast-up and its end back to play; the one with
// distance 0 keeps running. Rows are laid straight into the live grid and their handles kept, so a
// test can count which tiles are left. All this needs an open stage.
constexpr std::uint32_t BASE_TYPE_DISTANCE = 0;
constexpr std::uint32_t BASE_TYPE_SURVIVAL = 2;
constexpr std::uint32_t CLEAR_TYPE_SCORE = 2;
// Must equal "s1" in score_stage, so that adding it once reaches the first star and with it the
// mission.
constexpr std::uint32_t STAR_TARGET = 100000;
// The number of tiles lay_row puts down, also used for scores and shares. It has to agree with
// TILE_MAX_COL, the width of the rows pushed, or a laid row would have a gap.
constexpr int COLUMNS = 7;

// Expected scores are read from the loaded table, so the tests check which entry a sweep uses and
// not the number in it.
std::uint32_t score_of(logic::score::score_type in_entry) {
    return logic::score::local_data::getInstance().get_score(in_entry);
}

class sweep_test : public play_test::play_fixture {
protected:
    // Stops early when the base set-up failed, as a fatal assertion there returns from that
    // function alone.
    void SetUp() override {
        play_test::play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // This player knows the sweeps' tips already, so no help pauses the run.
        auto& helps = logic::help::help_manager::getInstance();
        for (const auto type : {logic::help::help_enum::TYPE_STATE_TILE_BREAK, logic::help::help_enum::TYPE_CLEAR,
                                logic::help::help_enum::TYPE_ITEM_STAR})
            helps.push_data(type, false, false);
    }
    // A score stage over the open road: 30 moves, a first star at 100 000.
    static std::string score_stage() {
        // The raw string is cut in two to let the chapter number in between; it stands in quotes
        // there, so "c" is a string in the row.
        return R"({"i": 9001, "n": "test", "b": 0, "t": 2, "m": 30, "s1": 100000, "s2": 200000, "s3": 300000,
                   "c": ")" +
               std::to_string(OPEN_ROAD) + R"(", "c_n": 100, "c_f": 200, "c_t": 10})";
    }
    // Takes the whole stage row, so one helper serves the score stage and the distance stage. It
    // fails fatally if play is not reached.
    void open_in_play(const std::string& in_row) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(in_row));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }
    static stages::game::tile::tile_list& board() { return *screen()->tile_list(); }
    static stages::game::tile::container::container_tiles& grid() { return *board().container_tiles(); }
    static stages::game::brain& controller() { return screen()->brain(); }
    // A full row of the first creature kind, that many rows ahead of her;
    // the first column gets in_first instead.
    static std::vector<std::shared_ptr<obj::tile::tile>> lay_row(int in_rows_ahead,
                                                                 logic::tile::tile_index in_first = tile_enum::TILE_NORMAL_1) {
        // The row is counted from where she stands now, so the same argument means another row
        // once the board has moved. Missing rows are pushed first and old tiles in the cells
        // removed.
        const int row = screen()->hero()->current_tile_y() + in_rows_ahead;
        while (static_cast<int>(grid().length()) <= row)
            grid().push_row(obj::tile::logic::tile_row(tile_enum::TILE_MAX_COL));
        std::vector<std::shared_ptr<obj::tile::tile>> laid;
        for (int col = 0; col < COLUMNS; ++col) {
            if (auto there = grid().get_tile(col, row)) grid().remove_tile_totally(there, false);
            // Column 0 takes in_first, so front() of the result is the special tile and the rest
            // are plain creatures.
            laid.push_back(grid().make_tile(col, row, 0 == col ? in_first : tile_enum::TILE_NORMAL_1));
        }
        return laid;
    }
    // Counts the tiles the grid still gives back at their own cells, from 7 for an untouched row
    // down to 0. Null handles and cells taken over by another tile do not count.
    static int on_board(const std::vector<std::shared_ptr<obj::tile::tile>>& in_tiles) {
        int count = 0;
        for (const auto& each : in_tiles)
            if (each && each == grid().get_tile(each->array_pos_x(), each->array_pos_y())) ++count;
        return count;
    }
    // True only if the particles are visible and emitting and the dark picture is shown. A false
    // may come from any one of these, so the test of the closing dash also checks them singly.
    static bool particles_on() {
        return screen()->particle() && screen()->particle()->visible() && screen()->particle()->is_emitting() &&
               screen()->img_dark() && screen()->img_dark()->visible();
    }
};

TEST_F(sweep_test, a_met_mission_opens_the_closing_dash_with_particles_then_its_banner) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(score_stage()));
    // Not met yet: nothing is scheduled.
    EXPECT_FALSE(screen()->refresh_score());
    // A scheduled sweep would start within one frame, so two are enough to show that none is
    // pending.
    frames(2);
    EXPECT_EQ("play", name_of(current()));

    // No refresh_score call is needed after this: adding the score tests the mission itself and
    // schedules the dash.
    screen()->add_score(STAR_TARGET, stages::game::istage_field::NO_MATCH_KIND);
    // Scheduled: the state changes a millisecond later, between frames.
    EXPECT_EQ("play", name_of(current()));
    EXPECT_FALSE(controller().is_tile_breaker_mode());
    frames(1);
    ASSERT_EQ("tile breaker", name_of(current()));
    const auto& dash = state_tile_breaker::getInstance();
    EXPECT_TRUE(dash.is_mission_clear());
    EXPECT_TRUE(dash.need_change_coin());
    // Zero means no limit here, as the end of this test shows, and not a dash that stops at once.
    EXPECT_EQ(0u, dash.distance());
    EXPECT_EQ(score_of(logic::score::score_enum::TYPE_FASTUP_ONE_TILE), dash.earn_score());
    EXPECT_EQ(score_of(logic::score::score_enum::TYPE_MISSION_CLEAR_DISTANCE), dash.dist_score());
    EXPECT_EQ(0u, dash.fever_gauge_add_per_distance());
    // Running, it refuses any further request.
    EXPECT_FALSE(screen()->refresh_score());
    EXPECT_FALSE(controller().start_end_of_board_sweep());

    // The ready second: particles and darkening, nothing moves.
    EXPECT_TRUE(particles_on());
    EXPECT_FALSE(screen()->chaser()->visible());
    const double y = board().y();
    // Laid during the ready second, right ahead of her, to show that nothing breaks before the
    // dash moves.
    const auto laid = lay_row(1);
    // With the frame that entered the state this makes 59, one short of the 60 of the ready
    // second. The three frames further down bring it to 62, just past it.
    frames(58);
    EXPECT_TRUE(dash.is_ready());
    EXPECT_DOUBLE_EQ(y, board().y());
    EXPECT_EQ(COLUMNS, on_board(laid));
    EXPECT_FALSE(screen()->mission_clear()->visible());

    // Then the dash: particles off, banner in, zigzag, 750 px/s.
    frames(3);
    EXPECT_FALSE(dash.is_ready());
    EXPECT_FALSE(screen()->img_dark()->visible());
    EXPECT_FALSE(screen()->particle()->is_emitting());
    EXPECT_TRUE(screen()->mission_clear()->visible());
    EXPECT_TRUE(screen()->hero()->is_zigzag());
    // Noted for the very kind the row is made of: were the broken tiles counted for the mission,
    // this would rise by 7.
    const std::uint32_t mission_count = run().get_tile_dic_count(tile_enum::TILE_NORMAL_1);
    ASSERT_TRUE(frames_until([&] { return 0 == on_board(laid); }, 120)) << "the dash breaks the row she reaches";
    EXPECT_EQ(mission_count, run().get_tile_dic_count(tile_enum::TILE_NORMAL_1)) << "no mission counting";
    frames(30);
    // Half a second further on the speed is still the one it began with.
    EXPECT_DOUBLE_EQ(state_tile_breaker::START_VEL, board().util_physics().tile_velocity());
    EXPECT_EQ("tile breaker", name_of(current())) << "no distance limit: the dash runs on";
}

// A refused sweep is not remembered. The score stays met, yet play begins without a dash, and only
// the next look at the score, here an explicit one, asks again and gets it.
TEST_F(sweep_test, no_mission_sweep_during_the_start_second_the_next_change_in_play_starts_it) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(score_stage()));
    ASSERT_EQ("start", states_until(&state_start::getInstance()).back());
    screen()->add_score(STAR_TARGET, stages::game::istage_field::NO_MATCH_KIND);
    EXPECT_FALSE(screen()->refresh_score()) << "met, but the start second refuses";
    ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    // Time for a leftover request to show itself, if the refusal had kept one.
    frames(2);
    EXPECT_EQ("play", name_of(current()));
    EXPECT_TRUE(screen()->refresh_score());
    frames(1);
    EXPECT_EQ("tile breaker", name_of(current()));
}

// Both requests are made with no frame between them, so the first is still waiting when the second
// comes. The end-of-board dash has neither mission clear nor particles, which tells the two apart.
TEST_F(sweep_test, a_second_request_within_the_millisecond_overwrites_the_first) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(score_stage()));
    EXPECT_TRUE(controller().start_end_of_board_sweep());
    screen()->add_score(STAR_TARGET, stages::game::istage_field::NO_MATCH_KIND);
    frames(1);
    ASSERT_EQ("tile breaker", name_of(current()));
    EXPECT_TRUE(state_tile_breaker::getInstance().is_mission_clear()) << "the last request's settings apply";
    EXPECT_TRUE(particles_on());
}

TEST_F(sweep_test, the_end_of_board_dash_runs_without_ready_particles_or_banner) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(score_stage()));
    const auto laid = lay_row(1);
    // Guards the wait below: if the row had not been laid, a count of zero would be reached
    // without a dash.
    ASSERT_EQ(COLUMNS, on_board(laid));
    EXPECT_TRUE(controller().start_end_of_board_sweep());
    frames(1);
    ASSERT_EQ("tile breaker", name_of(current()));
    // With no ready second the board moves from the first frame, so no 60 frames have to pass
    // before the row can break.
    EXPECT_FALSE(state_tile_breaker::getInstance().is_ready());
    EXPECT_FALSE(particles_on());
    const std::uint32_t gold = run().gold();
    ASSERT_TRUE(frames_until([&] { return 0 == on_board(laid); }, 120)) << "the row ahead breaks as she reaches it";
    // Every turned tile became a coin, and every coin was taken.
    for (int col = 0; col < COLUMNS; ++col)
        EXPECT_EQ(nullptr, grid().get_tile(col, laid.front()->array_pos_y()));
    EXPECT_GE(run().gold(), gold);
    // A further second, so a banner or zigzag that came late would be seen as well.
    frames(60);
    EXPECT_FALSE(screen()->mission_clear()->visible());
    EXPECT_FALSE(screen()->hero()->is_zigzag());
}

TEST_F(sweep_test, a_star_dashes_its_distance_then_a_fastup_without_banner_returns_to_play) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(stage_row(BASE_TYPE_DISTANCE, OPEN_ROAD)));
    // Read before the star is taken, because taking it raises the level and the dash uses the
    // distance of the level before.
    const std::uint32_t rows = logic::starmode::local_data::getInstance().get_distance(run().star_mode_level());
    ASSERT_GT(rows, 0u);
    const std::uint32_t level = run().star_mode_level();
    const auto star_tile = lay_row(3, tile_enum::TILE_ITEM_STAR).front();
    ASSERT_NE(nullptr, star_tile);
    // Taken by a direct call, so she does not have to reach the tile three rows ahead.
    EXPECT_TRUE(screen()->check_take_item(star_tile.get()));
    EXPECT_EQ(level + 1, run().star_mode_level());
    frames(1);
    ASSERT_EQ("tile breaker", name_of(current()));
    const auto& dash = state_tile_breaker::getInstance();
    EXPECT_FALSE(dash.is_mission_clear());
    // The limit is a point on the run's own distance: at 12 with 50 rows to dash it would be 62.
    EXPECT_EQ(run().dist() + rows, dash.stop_dist());
    EXPECT_EQ(score_of(logic::score::score_enum::TYPE_STAR_ONE_TILE), dash.earn_score());
    EXPECT_EQ(score_of(logic::score::score_enum::TYPE_DISTANCE), dash.dist_score());

    // A star during the dash pays 300 gold and leaves the level.
    const std::uint32_t gold = run().gold();
    // Front again is the star, this time laid while the dash is already running.
    const auto second = lay_row(4, tile_enum::TILE_ITEM_STAR).front();
    EXPECT_TRUE(screen()->check_take_item(second.get()));
    EXPECT_EQ(gold + 300, run().gold());
    EXPECT_EQ(level + 1, run().star_mode_level());

    // Up to 1800 frames, thirty seconds, for the dash, the fast-up and the way back. The list must
    // match exactly, so a detour through another state fails.
    const strings seen = states_until(&state_play::getInstance(), 60 * 30);
    EXPECT_EQ((strings{"tile breaker", "fastup", "fastup end", "play"}), seen);
    // At least and not exactly, since the run goes on through the states after the dash.
    EXPECT_GE(run().dist(), dash.stop_dist());
    EXPECT_FALSE(state_fastup::getInstance().did_show_ui()) << "no banner after a dash";
    EXPECT_FALSE(screen()->clear_ui()->visible());
    EXPECT_TRUE(screen()->chaser()->visible());
}

TEST_F(sweep_test, the_firework_fastup_breaks_the_rows_it_began_with_and_comes_back_to_play) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(stage_row(BASE_TYPE_DISTANCE, OPEN_ROAD)));
    const auto far = lay_row(4);
    // Counted after the row is laid, as laying it may have pushed new ones.
    const std::uint32_t rows = static_cast<std::uint32_t>(grid().length());
    const std::uint32_t score = run().score();
    EXPECT_TRUE(screen()->start_fastup_mode());
    // No frame has run since the request, unlike with the dash, which waits for its millisecond.
    ASSERT_EQ("fastup", name_of(current())) << "entered at once";
    EXPECT_TRUE(screen()->start_fastup_mode()) << "again while it runs: no change, still true";
    const auto& sweep = state_fastup::getInstance();
    EXPECT_EQ(rows, sweep.max_row());
    // Three rows before the last one: with 12 rows the banner is due at row 9.
    EXPECT_EQ(rows - 3, sweep.ui_show_row());
    EXPECT_FALSE(controller().is_enable_tile_move_mode());
    EXPECT_FALSE(screen()->chaser()->visible());
    // The rows of the start only: none made, none dropped.
    for (int i = 0; i < 400 && &state_fastup::getInstance() == current(); ++i) {
        // Checked before each frame, so a single row made or dropped on the way would be caught.
        EXPECT_EQ(rows, grid().length());
        frames(1);
    }
    ASSERT_EQ("fastup end", name_of(current()));
    EXPECT_EQ(0, on_board(far));
    EXPECT_TRUE(sweep.did_show_ui() || sweep.need_show_ui()) << "reset on exit";
    // Exactly seven tiles' worth: the laid row is all that scores here, and the sweep adds nothing
    // for the distance it covers.
    EXPECT_EQ(score + COLUMNS * score_of(logic::score::score_enum::TYPE_FASTUP_ONE_TILE), run().score());
    EXPECT_TRUE(screen()->clear_ui()->visible() || screen()->clear_ui()->is_playing());
    // The return: from -226 down to the start line in 1.5 s.
    EXPECT_TRUE(controller().is_enable_tile_move_mode());
    EXPECT_NEAR(state_fastup_end::ENTRY_Y, board().y(), 20);
    const int frames_back = frames_in_state();
    // 1.5 seconds at 60 frames are 90, give or take three. frames_in_state runs until the state is
    // left, so the next line already sees play.
    EXPECT_NEAR(90, frames_back, 3);
    EXPECT_EQ("play", name_of(current()));
    EXPECT_TRUE(screen()->chaser()->visible());
    EXPECT_GE(board().y(), logic::enums::tile_list_start_y());
}

TEST_F(sweep_test, a_thinned_board_starts_the_fastup_by_its_share_of_tiles) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(stage_row(BASE_TYPE_DISTANCE, OPEN_ROAD)));
    auto& sweep = state_fastup::getInstance();
    // The board is brought up to ENABLE_ROWS first, so that a refusal below is due to the share
    // and not to a short board.
    while (grid().length() < state_fastup::ENABLE_ROWS)
        grid().push_row(obj::tile::logic::tile_row(tile_enum::TILE_MAX_COL));
    // Kept as a double because it divides the tile count below; whole numbers would cut the share
    // to 0.
    const auto cells = static_cast<double>(grid().get_screen_full_tile_count());
    // Walls count neither as tiles nor as cells.
    grid().make_tile(0, 1, tile_enum::TILE_WALL);
    EXPECT_EQ(cells - 1, grid().get_screen_full_tile_count());
    EXPECT_FALSE(sweep.check_start_by_tile_count(board(), 0.3)) << "no tile counted";
    const auto laid = lay_row(2);
    // Seven tiles over the cells without the wall: with 71 cells that is 7 / 70 = 0.1. A limit of
    // 0.09 refuses, 0.1 itself starts the sweep, and so the limit is inclusive.
    const double share = COLUMNS / (cells - 1);
    EXPECT_FALSE(sweep.check_start_by_tile_count(board(), 0));
    EXPECT_FALSE(sweep.check_start_by_tile_count(board(), share * 0.9));
    EXPECT_EQ("play", name_of(current()));
    EXPECT_TRUE(sweep.check_start_by_tile_count(board(), share));
    EXPECT_EQ("fastup", name_of(current()));
    // A limit of 1 would let any share through, so this refusal comes from the running sweep.
    EXPECT_FALSE(sweep.check_start_by_tile_count(board(), 1)) << "no tile moves during the sweep";
}

TEST_F(sweep_test, the_survival_start_dash_takes_over_from_the_start_and_hands_on_to_a_fastup) {
    ASSERT_NO_FATAL_FAILURE(open_own_stage(stage_row(BASE_TYPE_SURVIVAL, OPEN_ROAD)));
    ASSERT_TRUE(frames_until(
        [] { return &stages::game::state::ready::state_ready_survival::getInstance() == current(); }, 600));
    logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
    // The start resets the run; the dash distance comes with the survival level.
    ASSERT_TRUE(frames_until(
        [] { return &stages::game::state::ready::state_ready_run::getInstance() == current(); }, 60));
    // Set in the gap between the reset by the start event and the start state that asks for the
    // dash. Any earlier and it would be wiped, any later and the question would be over.
    run().set_survival_mode_dash_distance(30);
    const strings opening = states_until(&state_tile_breaker::getInstance());
    // Guards the index below: the size is unsigned, and a list of one name would make size - 2
    // wrap round to a huge number.
    ASSERT_GE(opening.size(), 2u);
    EXPECT_EQ("start", opening[opening.size() - 2]) << "the dash comes 1 ms after the start began";
    const auto& dash = state_tile_breaker::getInstance();
    EXPECT_EQ(run().dist() + 30, dash.stop_dist());
    EXPECT_EQ(score_of(logic::score::score_enum::TYPE_START_DASH_ONE_TILE), dash.earn_score());
    EXPECT_EQ(score_of(logic::score::score_enum::TYPE_START_DASH_DISTANCE_PER_FEVER_GAUGE_ADD),
              dash.fever_gauge_add_per_distance());
    // The distance of 30 is a limit, so this dash ends by itself and takes the same road back as
    // the star's.
    EXPECT_EQ((strings{"tile breaker", "fastup", "fastup end", "play"}),
              states_until(&state_play::getInstance(), 60 * 30));
}

TEST_F(sweep_test, a_run_without_dash_distance_asks_for_no_dash) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(stage_row(BASE_TYPE_DISTANCE, OPEN_ROAD)));
    EXPECT_FALSE(controller().check_start_dash()) << "not a survival run";
    // The false answer must also leave nothing scheduled, which would show within a frame.
    frames(2);
    EXPECT_EQ("play", name_of(current()));
}

// The order within the frame is what counts: once the end is set, the score that would meet the
// mission no longer brings a dash.
TEST_F(sweep_test, a_hit_then_a_break_reaching_the_first_star_in_the_same_frame_leaves_the_run_lost) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(score_stage()));
    // One frame: an enemy catches her, then a break later in it reaches the first star.
    ASSERT_TRUE(screen()->set_game_end(logic::enums::DEAD_REASON_MONSTER));
    screen()->add_score(STAR_TARGET, stages::game::istage_field::NO_MATCH_KIND);
    EXPECT_FALSE(controller().start_fastup_mode(true)) << "nor a fast-up";
    const strings road = states_until(&stages::game::state::game_end::state_result::getInstance(), 900);
    // The whole road to the result is searched, not just its last state, because a sweep could
    // start and be over before the result is shown.
    EXPECT_EQ(0, std::count(road.begin(), road.end(), "tile breaker")) << testing::PrintToString(road);
    EXPECT_EQ(0, std::count(road.begin(), road.end(), "fastup"));
    ASSERT_EQ(&stages::game::state::game_end::state_result::getInstance(), current());
    EXPECT_EQ(static_cast<std::uint32_t>(logic::enums::DEAD_REASON_MONSTER), run().game_end_data().fail_reason());
    // The score did reach the first star's mark, but the lost run decides: no stars, and the
    // reason is still the enemy's.
    EXPECT_EQ(0u, run().game_end_data().star_count()) << "a lost run earns no star";
}

}  // namespace
