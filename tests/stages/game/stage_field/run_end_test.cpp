// How a run reaches its end on the real game screen: the end test the
// board runs after every dropped row (the last sweep of an arrival stage,
// refused while anything stands in her column, a boss shows or the end is
// not reserved), and the clock of time stages, whose last second puts the
// finish line out and hands the run to the fast-up and the closing sweep,
// the clock running on during the dash so that a time stage always ends.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/scene/bg_scene.h"
#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "stages/game/state/game_end/state_move_carpet.h"
#include "stages/game/state/play_fixture.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace {

using logic::tile::tile_enum;
using play_test::name_of;
using stages::game::state::fastup::state_fastup;
using stages::game::state::state_play;
using stages::game::state::tile_breaker::state_tile_breaker;

// Values for the "b" key of road(), which says how the stage is run, and below them those for its
// "t" key, which says what clears it. The two are combined freely in the tests.
constexpr std::uint32_t BASE_TYPE_DISTANCE = 0;
constexpr std::uint32_t BASE_TYPE_TIME = 1;
constexpr std::uint32_t BASE_TYPE_CHASE = 4;
constexpr std::uint32_t CLEAR_TYPE_DISTANCE = 0;
constexpr std::uint32_t CLEAR_TYPE_SCORE = 2;
constexpr std::uint32_t CLEAR_TYPE_BREAK_TILE = 3;
constexpr int COLUMNS = 7;

// Stand for runs driven to their end by frames, with helpers that read and rebuild the board's
// last rows so that a test decides when her column is free.
class run_end_test : public play_test::play_fixture {
protected:
    void SetUp() override {
        play_fixture::SetUp();
        if (HasFatalFailure()) return;
        // This player knows the sweeps' tips, so no help pauses the run.
        auto& helps = logic::help::help_manager::getInstance();
        using logic::help::help_enum;
        for (const auto type : {help_enum::TYPE_STATE_TILE_BREAK, help_enum::TYPE_CLEAR, help_enum::TYPE_LOCK,
                                help_enum::TYPE_ZIZI, help_enum::TYPE_ZIZI_SLOW})
            helps.push_data(type, false, false);
    }

    // A stage over the open road; in_extra adds keys of the stage table.
    static std::string road(std::uint32_t in_base_type, std::uint32_t in_clear_type, const std::string& in_extra = "") {
        // The two types fill "b" and "t". in_extra follows the last key directly and so starts
        // with a comma, as in R"(, "b_t": 30)" for a stage with thirty seconds.
        return R"({"i": 9001, "n": "test", "b": )" + std::to_string(in_base_type) + R"(, "t": )" +
               std::to_string(in_clear_type) + R"(, "s1": 600, "s2": 1000, "s3": 1500, "c": ")" +
               std::to_string(OPEN_ROAD) + R"(", "c_n": 100, "c_f": 200, "c_t": 10)" + in_extra + "}";
    }
    void open_in_play(const std::string& in_row) {
        ASSERT_NO_FATAL_FAILURE(open_own_stage(in_row));
        ASSERT_EQ("play", states_until(&state_play::getInstance()).back());
    }

    // The board, grid and heroine are looked up on each call and not kept, because some tests
    // leave the screen and open another stage on it.
    static stages::game::tile::tile_list& board() { return *screen()->tile_list(); }
    static stages::game::tile::container::container_tiles& grid() { return *board().container_tiles(); }
    static obj::character::hero::hero& heroine() { return *screen()->hero(); }
    // With 20 rows on the board and her at row 14 this gives 6, the largest distance at which the
    // end test agrees. The cast keeps the subtraction signed.
    static int rows_ahead() { return static_cast<int>(board().tile_length()) - heroine().current_tile_y(); }
    // Checks the reservation and the visible line together, as the last second must bring about
    // both.
    static bool finish_line_out() {
        return run().is_reserved_stage_end() && screen()->bg_scene()->finish_line()->visible();
    }
    // Lays that tile in every column of the board's last row.
    static void lay_last_row(logic::tile::tile_index in_index) {
        const int row = static_cast<int>(grid().length()) - 1;
        for (int col = 0; col < COLUMNS; ++col) {
            // The old tile is taken out before the new one is made in its cell. An empty cell
            // gives null and needs no removal.
            if (auto there = grid().get_tile(col, row)) grid().remove_tile_totally(there, false);
            grid().make_tile(col, row, in_index);
        }
    }
    static void clear_cell(int in_col, int in_row) {
        if (auto there = grid().get_tile(in_col, in_row)) grid().remove_tile_totally(there, false);
    }
    // The end reserved and the board run down until she is within six rows
    // of its last row, whose obstacles hold the sweep back meanwhile.
    void run_down_to_the_last_rows() {
        // Reserving the end stops the making of new rows, so the row laid next stays the last one
        // and she draws nearer to it.
        run().set_is_reserved_stage_end(true);
        lay_last_row(tile_enum::TILE_LOCK);
        // The message tells a board that stopped from one that was merely slow: it gives the rows
        // left, the state, the board's height and whether the run is paused.
        ASSERT_TRUE(frames_until([] { return rows_ahead() <= 6; }, 900))
            << rows_ahead() << " rows ahead in " << name_of(current()) << ", board y " << board().y()  << (run().is_pause() ? ", paused" : "");
        // Without the locks the sweep would start as soon as she came within six rows, and the
        // tests could not try the conditions one at a time.
        ASSERT_EQ("play", name_of(current())) << "obstacles in her column hold the sweep back";
    }
};

TEST_F(run_end_test, a_free_column_over_the_last_six_rows_starts_the_end_of_board_sweep) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE, CLEAR_TYPE_DISTANCE)));
    // If the board were shorter, the refusal after the reservation below would say nothing about
    // the distance.
    ASSERT_GT(rows_ahead(), 6) << "the test needs a board that reaches beyond six rows";
    EXPECT_FALSE(screen()->check_game_end()) << "not reserved";
    run().set_is_reserved_stage_end(true);
    EXPECT_FALSE(screen()->check_game_end()) << "more than six rows ahead";
    ASSERT_NO_FATAL_FAILURE(run_down_to_the_last_rows());

    // Her column and the last row are fixed here, since no frame passes until the sweep is asked
    // for and the board stands still meanwhile.
    const int col = heroine().current_tile_x();
    const int last = static_cast<int>(grid().length()) - 1;
    struct blocker {
        const char* what;
        logic::tile::tile_index index;
    };
    // Two kinds of tile in the same cell, with the rest of her column unchanged, so the refusal
    // comes from that cell. The first pass lays the lock again, the second a creature.
    for (const blocker& each : {blocker{"obstacle", tile_enum::TILE_LOCK}, blocker{"creature", tile_enum::TILE_NORMAL_1}}) {
        SCOPED_TRACE(each.what);
        clear_cell(col, last);
        grid().make_tile(col, last, each.index);
        EXPECT_FALSE(screen()->check_game_end());
    }
    clear_cell(col, last);
    // A coin does not stand in her way.
    grid().make_tile(col, last, tile_enum::TILE_COIN);
    // Her column is free by now, with just a coin in it, so the boss alone explains the refusal.
    screen()->boss_list()->make_item(0, 3);
    ASSERT_TRUE(screen()->boss_list()->is_show());
    EXPECT_FALSE(screen()->check_game_end()) << "a boss on screen";
    screen()->boss_list()->reset();
    // The reservation is taken away and given back with all else in order, which shows that it is
    // needed in its own right.
    run().set_is_reserved_stage_end(false);
    EXPECT_FALSE(screen()->check_game_end()) << "not reserved";
    run().set_is_reserved_stage_end(true);

    // All conditions hold at once for the first time, and this call both answers true and sets the
    // sweep going.
    EXPECT_TRUE(screen()->check_game_end());
    EXPECT_EQ("play", name_of(current())) << "the sweep takes over a millisecond later";
    frames(1);
    ASSERT_EQ("tile breaker", name_of(current()));
    // The state is a singleton holding the settings of the dash it was started with. These values
    // mark the end-of-board sweep; the closing sweep of a time stage has is_mission_clear true.
    const auto& dash = state_tile_breaker::getInstance();
    EXPECT_FALSE(dash.is_mission_clear());
    EXPECT_FALSE(dash.need_zigzag());
    EXPECT_FALSE(dash.need_effect());
    EXPECT_TRUE(dash.need_change_coin());
    EXPECT_EQ(0u, dash.distance());
    // The end is still reserved here, so the refusal comes from the dash that is running.
    EXPECT_FALSE(screen()->check_game_end()) << "no second sweep during the dash";
}

TEST_F(run_end_test, the_board_asks_for_the_sweep_itself_as_soon_as_her_column_is_free) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE, CLEAR_TYPE_DISTANCE)));
    run().set_is_reserved_stage_end(true);
    // Counted before any frame runs, to compare with the board when the sweep begins.
    const std::size_t rows = board().tile_length();
    // No locks are laid and check_game_end is not called by the test: the request has to come from
    // the board as its rows drop.
    const std::vector<std::string> seen = states_until(&state_tile_breaker::getInstance(), 900);
    EXPECT_EQ((std::vector<std::string>{"play", "tile breaker"}), seen);
    // One row more than the limit is allowed, as her row is read after the sweep has taken over
    // and not at the moment of the test.
    EXPECT_LE(rows_ahead(), 6 + 1);
    EXPECT_LT(board().tile_length(), rows) << "rows dropped, none made";
}

TEST_F(run_end_test, the_last_sweep_empties_the_board_and_the_run_arrives) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE, CLEAR_TYPE_DISTANCE)));
    run().set_is_reserved_stage_end(true);
    // Two waits, first into the dash and then out of it. A single wait for another state would end
    // at once, in play.
    ASSERT_TRUE(frames_until([] { return &state_tile_breaker::getInstance() == current(); }, 900));
    ASSERT_TRUE(frames_until([] { return &state_tile_breaker::getInstance() != current(); }, 900));
    EXPECT_EQ(0u, board().tile_length());
    EXPECT_EQ(&stages::game::state::game_end::state_move_carpet::getInstance(), current());
    // The run ended by arriving, so no reason of death may be left in it.
    EXPECT_EQ(static_cast<std::uint32_t>(logic::enums::DEAD_REASON_NONE), run().dead_reason());
}

TEST_F(run_end_test, only_arrival_stages_and_caught_runaways_get_the_last_sweep) {
    struct stage_case {
        const char* what;
        std::uint32_t base_type;
        std::uint32_t clear_type;
        bool caught;
        bool sweep;
    };
    // The distance run is swept with a score goal but not with a tile-breaking goal, and the chase
    // depends on the caught flag alone.
    for (const stage_case& each : {stage_case{"score stage", BASE_TYPE_DISTANCE, CLEAR_TYPE_SCORE, false, true},
                                   stage_case{"collect stage", BASE_TYPE_DISTANCE, CLEAR_TYPE_BREAK_TILE, false, false},
                                   stage_case{"chase, runaway free", BASE_TYPE_CHASE, CLEAR_TYPE_DISTANCE, false, false},
                                   stage_case{"chase, runaway caught", BASE_TYPE_CHASE, CLEAR_TYPE_DISTANCE, true, true}}) {
        SCOPED_TRACE(each.what);
        ASSERT_NO_FATAL_FAILURE(open_in_play(road(each.base_type, each.clear_type)));
        ASSERT_NO_FATAL_FAILURE(run_down_to_the_last_rows());
        // Caught only now: a caught runaway meets the mission, whose own sweep would come first.
        run().set_current_stage_chase_is_caught(each.caught);
        // Frees her whole way to the last row, locks included, so that the stage's kind decides
        // the answer. The lower bound of 0 keeps the loop on the grid if her row is negative.
        for (int row = std::max(0, heroine().current_tile_y()); row < static_cast<int>(grid().length()); ++row)
            clear_cell(heroine().current_tile_x(), row);
        EXPECT_EQ(each.sweep, screen()->check_game_end());
        // Ends this case's run, with its reservation and caught flag, before the next stage is
        // opened.
        leave();
    }
}

TEST_F(run_end_test, a_time_stage_runs_normally_above_one_second_then_fast_up_and_the_closing_sweep_at_zero) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_TIME, CLEAR_TYPE_DISTANCE, R"(, "b_t": 30)")));
    frames(2);
    EXPECT_LT(run().blitz_time(), 30) << "the clock runs in play";
    // Jumps to just above the last second, so the test need not play through the other 28.
    run().set_blitz_time(1.2);
    int normal_frames = 0;
    // The clock is rounded up: 1.2 gives 2 and the run plays on, 1.0 gives 1 and the loop ends.
    // The bound of 60 frames stops it if the clock stands still.
    for (frames(1); std::ceil(run().blitz_time()) > 1 && normal_frames < 60; frames(1)) {
        ++normal_frames;
        ASSERT_EQ("play", name_of(current())) << run().blitz_time();
        ASSERT_FALSE(run().is_reserved_stage_end());
    }
    // At sixty frames a second the 0.2 seconds take about 12 frames, so 10 leaves a little room
    // and still shows that fast-up did not begin at once.
    EXPECT_GE(normal_frames, 10) << "from 1.2 s to 1.0 s the run plays on";
    ASSERT_LE(run().blitz_time(), 1.0);
    EXPECT_EQ("fastup", name_of(current())) << "the last second runs in fast-up";
    EXPECT_TRUE(finish_line_out());

    // The sweep comes only once the time is used up, never in the fast-up.
    std::vector<std::string> seen{"fastup"};
    for (int i = 0; i < 300 && &state_tile_breaker::getInstance() != current(); ++i) {
        frames(1);
        // Notes a state when it differs from the last one noted, so many frames of fast-up make
        // one entry and the list shows the order.
        if (seen.back() != name_of(current())) seen.push_back(name_of(current()));
        // Checked on the very frame the sweep begins; later the clock would have run on anyway.
        if (&state_tile_breaker::getInstance() == current()) {
            EXPECT_LE(run().blitz_time(), 0);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"fastup", "fastup end", "tile breaker"}), seen);
    EXPECT_TRUE(state_tile_breaker::getInstance().is_mission_clear());
    // The board was swept clean: the dash's first frame after its ready second arrives.
    ASSERT_TRUE(frames_until([] { return &state_tile_breaker::getInstance() != current(); }, 120));
    EXPECT_EQ(&stages::game::state::game_end::state_move_carpet::getInstance(), current());
}

TEST_F(run_end_test, the_clock_runs_during_a_dash_so_a_mission_met_early_still_reaches_the_finish_line) {
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_TIME, CLEAR_TYPE_SCORE, R"(, "b_t": 30, "m": 30)")));
    // The score goal is met with almost the whole time left, which starts a dash long before the
    // finish line is due.
    screen()->add_score(1000, stages::game::istage_field::NO_MATCH_KIND);
    frames(1);
    ASSERT_EQ("tile breaker", name_of(current()));
    // Lets the dash get past its ready second before the clock is measured.
    frames(70);
    const double before = run().blitz_time();
    frames(60);
    // Sixty frames are one second, so the time must be one less, within 0.05.
    EXPECT_NEAR(before - 1, run().blitz_time(), 0.05) << "the dash counts the time down";
    EXPECT_FALSE(run().is_reserved_stage_end());
    // Five frames take about 0.08 seconds, which brings 1.05 down to some 0.97 and so across the
    // last-second mark during the dash.
    run().set_blitz_time(1.05);
    frames(5);
    EXPECT_EQ("tile breaker", name_of(current())) << "the dash itself carries the run to the end";
    EXPECT_TRUE(finish_line_out());
    // The number of rows can only fall from here if none are made to replace those that drop.
    const std::size_t rows = board().tile_length();
    frames(30);
    EXPECT_LT(board().tile_length(), rows) << "no row is made after the finish line";
    ASSERT_TRUE(frames_until([] { return &state_tile_breaker::getInstance() != current(); }, 900));
    EXPECT_EQ(&stages::game::state::game_end::state_move_carpet::getInstance(), current()) << "arrived";
}

TEST_F(run_end_test, a_stage_without_a_time_limit_keeps_no_clock) {
    // The row has a time of 30 seconds, but its base type is distance, so the time alone must not
    // start a clock.
    ASSERT_NO_FATAL_FAILURE(open_in_play(road(BASE_TYPE_DISTANCE, CLEAR_TYPE_DISTANCE, R"(, "b_t": 30)")));
    const double left = run().blitz_time();
    // Called directly, so the answer and the unchanged time come from this one update and not from
    // frames in between.
    EXPECT_FALSE(screen()->update_blitz_time(40));
    EXPECT_DOUBLE_EQ(left, run().blitz_time());
    EXPECT_FALSE(run().is_reserved_stage_end());
    EXPECT_EQ("play", name_of(current()));
}

}  // namespace
