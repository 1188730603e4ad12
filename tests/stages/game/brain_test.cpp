// The run controller: its mode queries, the chapter rows of the stage, the
// creature kind the tile-minus booster bans and the magic-dice rows.
#include "stages/game/brain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/table_file_fixture.h"
#include "stages/game/chapter/chapter_data.h"
#include "stages/game/chapter/chapter_entries.h"
#include "stages/game/chapter/local_data.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/chase/state_ready_chase_kolu_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_running_appear.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_idle.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_surprise.h"
#include "stages/game/state/ready/state_item_appear.h"
#include "stages/game/state/ready/state_ready_backstep.h"
#include "stages/game/state/ready/state_ready_chaser_appear.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_ready_running_appear.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/ready/state_ready_survival_bridge_walk.h"
#include "stages/game/state/ready/state_start.h"
#include "stages/game/state/state_play.h"

namespace {

using stages::game::brain;
using logic::stage_data::stage_data_manager;

// A play state that belongs to no mode.
class foreign_state : public brain::play_state {
public:
    int enters = 0;
    int exits = 0;
    void enter(stages::game::stage_field&) override { ++enters; }
    void execute(stages::game::stage_field&, double) override {}
    void exit(stages::game::stage_field&) override { ++exits; }
};

// Each test gets a controller built without a screen, an empty chapter table and a stage of its
// own. The table and the current stage live in singletons that outlast the fixture, so the
// constructor empties the one and the destructor takes back the other. Tests build their data with
// load_chapters, then set_stage, or with start_run, which does both and hands the stage to the run
// data.
class brain_test : public kolu_test::table_file_fixture {
protected:
    // The table takes rows only once until it is reset, so rows left by an earlier test would
    // otherwise make the next load answer none instead of loaded.
    brain_test() {
        chapters_.reset_load();
        stages::game::chapter::chapter_entries::install();
    }
    // stage_ is a member and dies right after this body, while the manager lives on. Without this
    // line a later test could find a current stage that no longer exists.
    ~brain_test() override { stage_data_manager::getInstance().set_current_stage(nullptr); }

    // Resets first, so a test may call it more than once. An ASSERT that fails in here leaves only
    // this helper, not the test that called it.
    void load_chapters(const std::string& in_rows) {
        chapters_.reset_load();
        ASSERT_EQ(report::loaded, load(chapters_, stages::game::chapter::local_data::FILENAME, in_rows));
    }
    // The current stage with that chapter list and those mission tiles (index, count).
    void set_stage(std::vector<std::uint32_t> in_chapters, const std::string& in_missions = "[]") {
        // in_missions is pasted into the JSON as it stands, so it has to be a complete array such
        // as [{"i": 3, "c": 5}]. The chapter list does not come from this JSON but is set directly
        // on the next line.
        ASSERT_TRUE(stage_.load(rt::json_value::parse(R"({"i": 4, "tl_b": )" + in_missions + "}")));
        stage_.set_chapter_vec(std::move(in_chapters));
        stage_data_manager::getInstance().set_current_stage(&stage_);
    }

    // A run of one chapter of that many rows on the controller's run data.
    void start_run(std::uint32_t in_rows) {
        // The single row has index 1 and the stage lists just chapter 1, so the length of the
        // stage equals in_rows.
        load_chapters(R"([{"index": 1, "dist": )" + std::to_string(in_rows) + "}]");
        set_stage({1});
        ASSERT_TRUE(controller_.game_data()->set_stage_info(&stage_));
    }

    stages::game::chapter::local_data& chapters_ = stages::game::chapter::local_data::getInstance();
    // Declared before controller_, and members are destroyed in reverse order, so the stage
    // outlives the controller whose run data was given its address.
    logic::stage_data::data::stage_data stage_;
    brain controller_;
};

// A mode query with the words that name it in a failure message, so that one loop can ask them
// all.
struct mode_query {
    const char* name;
    std::function<bool(brain&)> ask;
};

const std::vector<mode_query> MODE_QUERIES = {
    {"ready", [](brain& b) { return b.is_ready_mode(); }},
    {"normal", [](brain& b) { return b.is_normal_mode(); }},
    {"struggle", [](brain& b) { return b.is_struggle_mode(); }},
    {"fast-up", [](brain& b) { return b.is_fastup_mode(); }},
    {"time stop", [](brain& b) { return b.is_time_stop_mode(); }},
    {"tile breaker", [](brain& b) { return b.is_tile_breaker_mode(); }},
    {"fever", [](brain& b) { return b.is_fever_mode(); }},
    {"end", [](brain& b) { return b.is_end_mode(); }},
    {"heroine moves", [](brain& b) { return b.is_enable_hero_move_mode(); }},
    {"tile moves", [](brain& b) { return b.is_enable_tile_move_mode(); }},
    {"coin absorption", [](brain& b) { return b.is_enable_hero_absorb_coin_mode(); }},
    {"no pause on leaving", [](brain& b) { return b.is_dont_show_pause_popup_mode(); }},
    {"guide stop", [](brain& b) { return b.is_stop_near_guide_mode(); }},
    {"boosters usable", [](brain& b) { return b.is_enable_use_item_mode(); }},
};

// Asks the same list of queries at three moments: before any state, in a state the controller does
// not know, and after clear has dropped both the machine and the run data. The queries must
// therefore cope with a missing machine as well as with a strange state.
TEST_F(brain_test, every_mode_query_is_false_without_a_state_with_a_state_of_no_mode_and_after_clear) {
    // Declared ahead of the controller so that it still exists when the controller, whose machine
    // is given its address, is destroyed.
    foreign_state other;
    // The controller of a screen that was never shown, so that its states run.
    const auto screen = std::make_shared<stages::game::stage_field>();
    brain controller{*screen};
    for (const auto& query : MODE_QUERIES) EXPECT_FALSE(query.ask(controller)) << query.name << ", no state";
    ASSERT_NE(nullptr, controller.state_machine());
    // The enter count checked next proves that this controller really runs its states. Without
    // that, the exit count of 0 after clear would prove nothing.
    ASSERT_TRUE(controller.state_machine()->change_state(&other));
    EXPECT_EQ(1, other.enters);
    for (const auto& query : MODE_QUERIES) EXPECT_FALSE(query.ask(controller)) << query.name << ", another state";
    EXPECT_TRUE(controller.clear());
    EXPECT_EQ(0, other.exits) << "clear drops the machine without running the current state's exit";
    EXPECT_EQ(nullptr, controller.state_machine());
    EXPECT_EQ(nullptr, controller.game_data());
    for (const auto& query : MODE_QUERIES) EXPECT_FALSE(query.ask(controller)) << query.name << ", cleared";
}

// The argument is a place in the stage's list, counted from 0, and the number found there is then
// looked up as a row's index. With the list 3, 1, 9, place 0 gives chapter 3 and its 30 rows, and
// place 1 gives chapter 1 and its 10. Both steps can fail, and both failures answer null.
TEST_F(brain_test, get_chapter_data_answers_the_row_at_that_place_of_the_stages_chapter_list) {
    load_chapters(R"([{"index": 1, "dist": 10}, {"index": 2, "dist": 20}, {"index": 3, "dist": 30}])");
    EXPECT_EQ(nullptr, controller_.get_chapter_data(0)) << "no current stage";
    set_stage({3, 1, 9});
    ASSERT_NE(nullptr, controller_.get_chapter_data(0));
    EXPECT_EQ(30u, controller_.get_chapter_data(0)->dist());
    EXPECT_EQ(10u, controller_.get_chapter_data(1)->dist());
    EXPECT_EQ(nullptr, controller_.get_chapter_data(2)) << "chapter 9 has no row";
    EXPECT_EQ(nullptr, controller_.get_chapter_data(3)) << "past the list";
}

// The rest is the end of the current level minus the distance run: 30 - 12 = 18. After 40 more the
// distance is 52, past the end at 30, and the unsigned result has to stop at 0 instead of wrapping
// to a huge number.
TEST_F(brain_test, the_rows_left_in_the_chapter_never_go_below_zero) {
    start_run(100);
    auto& run = *controller_.game_data();
    run.set_current_level_end_dist(30);
    EXPECT_EQ(30u, controller_.calc_current_chapter_remain_dist());
    run.add_distance(12, 0);
    EXPECT_EQ(18u, controller_.calc_current_chapter_remain_dist());
    run.add_distance(40, 0);
    EXPECT_EQ(0u, controller_.calc_current_chapter_remain_dist());
    controller_.clear();
    EXPECT_EQ(0u, controller_.calc_current_chapter_remain_dist()) << "no run data";
}

// The banned kind is given as its number, where 0 means that nothing is banned.
struct ban_case {
    const char* name;
    std::vector<std::uint32_t> chapters;
    std::string missions;
    std::uint32_t banned;
};

// A kind scores one for each listed chapter that has it, mission kinds are left out, and the
// highest score wins. On a tie the higher kind number is taken.
TEST_F(brain_test, the_banned_kind_is_the_most_frequent_non_mission_kind_the_last_of_equals) {
    // The flag at place n, counted from 0, switches on kind n + 1. Row 1 has kinds 1, 2 and 3, and
    // row 2 has kinds 2, 3 and 4, so together they give kinds 1 and 4 one point and kinds 2 and 3
    // two points. Rows 3 and 4 have a single kind each, 1 and 5.
    load_chapters(R"([{"index": 1, "tile": "1,1,1,0,0"}, {"index": 2, "tile": "0,1,1,1,0"},
                      {"index": 3, "tile": "1,0,0,0,0"}, {"index": 4, "tile": "0,0,0,0,1"}])");
    // The list 3, 3, 1 gives kind 1 three points, two of them from the repeated chapter, against
    // one each for kinds 2 and 3. In the list 4, 7 just chapter 4 has a row, so its kind 5 wins
    // with a single point.
    const std::vector<ban_case> cases = {
        {"kinds 2 and 3 are in both chapters: the higher wins", {1, 2}, "[]", 3},
        {"a mission tile is never banned", {1, 2}, R"([{"i": 3, "c": 5}])", 2},
        {"a mission entry of count 0 is no mission", {1, 2}, R"([{"i": 3, "c": 0}])", 3},
        {"a chapter listed twice counts twice", {3, 3, 1}, "[]", 1},
        {"chapters without a row count nothing", {4, 7}, "[]", 5},
        {"only mission kinds left: nothing", {3}, R"([{"i": 1, "c": 2}])", 0},
        {"no chapters: nothing", {}, "[]", 0},
    };
    for (const auto& each : cases) {
        // The rows stay loaded for all cases; only the stage changes, so find_ban_tile has to work
        // from the current stage on each call and may not keep an earlier tally.
        set_stage(each.chapters, each.missions);
        EXPECT_EQ(each.banned, logic::tile::to_number(controller_.find_ban_tile())) << each.name;
    }
}

// Without a stage the table is absent, which is not the same as an empty one, and the ban search
// built on these counts then answers TILE_NONE. With both chapters kind 1 is counted twice and
// kinds 2 and 3 once each.
TEST_F(brain_test, the_tile_count_table_counts_each_kind_per_chapter_and_needs_a_stage) {
    load_chapters(R"([{"index": 1, "tile": "1,0,1"}, {"index": 2, "tile": "1,1,0"}])");
    EXPECT_FALSE(controller_.get_enable_tile_count_dic().has_value());
    EXPECT_EQ(logic::tile::tile_enum::TILE_NONE, controller_.find_ban_tile());
    set_stage({1, 2});
    EXPECT_EQ((brain::tile_count_dic{{1, 2}, {2, 1}, {3, 1}}), controller_.get_enable_tile_count_dic().value());
}

struct dice_case {
    std::uint32_t stage_rows;
    std::vector<std::int64_t> due;  // in the order they fall due
};

// The expected rows fit steps back from the end by a whole-number quarter of the length. For 10
// rows the quarter is 10 / 4 = 2, which gives 8, 6 and 4 instead of 2, 5 and 7. For 3 rows the
// quarter is 0 and all three dice fall due on the last row.
TEST_F(brain_test, magic_dice_fall_due_at_a_quarter_a_half_and_three_quarters_of_the_stage) {
    const std::vector<dice_case> cases = {{100, {25, 50, 75}}, {10, {4, 6, 8}}, {7, {4, 5, 6}}, {3, {3, 3, 3}}};
    for (const auto& each : cases) {
        load_chapters(R"([{"index": 1, "dist": )" + std::to_string(each.stage_rows) + "}]");
        // A fresh stage and controller for each length, so no dice rows or distance carry over.
        // The stage comes first because the run data is given its address and must not outlive it.
        logic::stage_data::data::stage_data stage;
        stage.set_chapter_vec({1});
        brain controller;
        auto& run = *controller.game_data();
        ASSERT_TRUE(run.set_stage_info(&stage));
        ASSERT_EQ(each.stage_rows, run.current_stage_distance());
        EXPECT_TRUE(controller.make_magic_dice_row());
        std::vector<std::int64_t> due;
        // Reads the stack from its top until the row turns negative, which is how an empty stack
        // answers. The earliest row has to come off first, since only the top one is compared with
        // the distance.
        for (; run.get_magic_dice_row() >= 0; run.pop_magic_dice_row()) due.push_back(run.get_magic_dice_row());
        EXPECT_EQ(each.due, due) << each.stage_rows << " rows";
    }
}

// The comparison includes the row itself: with 5 on the stack, distance 4 owes nothing and
// distance 5 owes a die. The check does not take the row off, so the caller has to pop it or the
// die stays owed.
TEST_F(brain_test, a_die_is_owed_once_the_distance_reaches_the_top_row_of_the_stack) {
    start_run(100);
    auto& run = *controller_.game_data();
    EXPECT_FALSE(controller_.check_need_make_magic_dice()) << "an empty stack";
    run.push_magic_dice_row(5);
    run.add_distance(4, 0);
    EXPECT_FALSE(controller_.check_need_make_magic_dice());
    run.add_distance(1, 0);
    EXPECT_TRUE(controller_.check_need_make_magic_dice());
    run.pop_magic_dice_row();
    EXPECT_FALSE(controller_.check_need_make_magic_dice());
}

namespace ready = stages::game::state::ready;
namespace chase = stages::game::state::ready::chase;
using logic::stage_data::stage_data_enum;

// A controller apart from any screen runs no state, so the machine shows
// the controller's choice alone.
struct opening_case {
    const char* name;
    std::uint32_t base_type;
    bool again;
    bool trial_set;
    // Each run has its own play states, so the expected one is asked for inside the run.
    brain::play_state* (*opening)();
};

// The chase type is decided first and splits only by whether the run is started again, so a
// costume trial does not change it. For the other types listed here, a restart or a trial skips
// the chaser and uses the running appearance.
TEST_F(brain_test, the_opening_follows_the_kind_of_run) {
    const std::vector<opening_case> cases = {
        {"a first run", stage_data_enum::BASE_TYPE_DISTANCE, false, false,
         []() -> brain::play_state* { return &ready::state_ready_chaser_appear::getInstance(); }},
        {"a run started again", stage_data_enum::BASE_TYPE_TIME, true, false,
         []() -> brain::play_state* { return &ready::state_ready_running_appear::getInstance(); }},
        {"a costume trial", stage_data_enum::BASE_TYPE_TRIAL, false, true,
         []() -> brain::play_state* { return &ready::state_ready_running_appear::getInstance(); }},
        {"a chase", stage_data_enum::BASE_TYPE_CHASE, false, false, []() -> brain::play_state* { return &chase::state_ready_chase_zizi_idle::getInstance(); }},
        {"a chase started again", stage_data_enum::BASE_TYPE_CHASE, true, false,
         []() -> brain::play_state* { return &chase::state_ready_chase_running_appear::getInstance(); }},
        {"a chase in a costume trial keeps the chase opening", stage_data_enum::BASE_TYPE_CHASE, false, true,
         []() -> brain::play_state* { return &chase::state_ready_chase_zizi_idle::getInstance(); }},
    };
    auto& sets = logic::dress_room::full_set::full_set_manager::getInstance();
    for (const auto& each : cases) {
        // A new controller per case, because the choice also depends on the state the machine is
        // already in, as the survival test below shows.
        brain controller;
        logic::stage_data::data::stage_data stage;
        ASSERT_TRUE(stage.load(rt::json_value::parse(R"({"i": 4, "b": )" + std::to_string(each.base_type) + "}")));
        auto& run = *controller.game_data();
        ASSERT_TRUE(run.set_stage_info(&stage));
        run.set_is_start_consecutively(each.again);
        // The trial is kept in a singleton. It is set just before the choice and taken back right
        // after it, ahead of the checks, so that it cannot leak into the next case or another
        // test.
        if (each.trial_set) sets.set_trial(0);
        EXPECT_TRUE(controller.set_start_game_state());
        sets.reset_trial();
        EXPECT_EQ(each.opening(), controller.state_machine()->current_state()) << each.name;
        EXPECT_TRUE(run.is_game_start()) << each.name;
        EXPECT_TRUE(controller.is_ready_mode()) << each.name;
        EXPECT_TRUE(controller.is_survival_ready_mode()) << each.name;
        EXPECT_FALSE(controller.is_normal_mode()) << each.name;
    }
}

// The same call is made twice in one survival run and does different things. The first, with no
// state yet, picks the bridge walk and leaves the game not started; the second, made from the
// wait, picks the run-up and starts it.
TEST_F(brain_test, a_survival_run_walks_the_bridge_not_started_and_the_start_in_the_wait_runs_up) {
    logic::stage_data::data::stage_data stage;
    ASSERT_TRUE(stage.load(rt::json_value::parse(R"({"i": 4, "b": 2})")));
    auto& run = *controller_.game_data();
    ASSERT_TRUE(run.set_stage_info(&stage));
    auto* machine = controller_.state_machine();
    EXPECT_TRUE(controller_.set_start_game_state());
    EXPECT_EQ(&ready::state_ready_survival_bridge_walk::getInstance(), machine->current_state());
    EXPECT_FALSE(run.is_game_start());
    // The two ready queries part here: the survival states count for is_survival_ready_mode alone,
    // so code that asks is_ready_mode does not take the bridge walk for an opening.
    EXPECT_FALSE(controller_.is_ready_mode());
    EXPECT_TRUE(controller_.is_survival_ready_mode());
    EXPECT_FALSE(controller_.is_dont_show_pause_popup_mode());

    // The test moves the machine on by hand, because without a screen the bridge walk does not
    // execute and cannot reach the wait itself.
    machine->change_state(&ready::state_ready_survival::getInstance());
    EXPECT_TRUE(controller_.is_survival_ready_mode());
    EXPECT_TRUE(controller_.is_dont_show_pause_popup_mode()) << "the lobby wait does not pause";
    EXPECT_TRUE(controller_.set_start_game_state());
    EXPECT_EQ(&ready::state_ready_run::getInstance(), machine->current_state());
    EXPECT_TRUE(run.is_game_start());
}

// The answers expected while the machine is in that state; the remaining queries in the test are
// checked against the same two flags.
struct state_modes {
    const char* name;
    brain::play_state* state;
    bool ready;
    bool normal;
};

TEST_F(brain_test, the_ready_states_are_ready_mode_and_the_start_second_counts_as_play) {
    const std::vector<state_modes> cases = {
        {"chaser appear", &ready::state_ready_chaser_appear::getInstance(), true, false},
        {"running appear", &ready::state_ready_running_appear::getInstance(), true, false},
        {"run-up", &ready::state_ready_run::getInstance(), true, false},
        {"backstep", &ready::state_ready_backstep::getInstance(), true, false},
        {"item appear", &ready::state_item_appear::getInstance(), true, false},
        {"Zizi idle", &chase::state_ready_chase_zizi_idle::getInstance(), true, false},
        {"Zizi surprise", &chase::state_ready_chase_zizi_surprise::getInstance(), true, false},
        {"Zizi run", &chase::state_ready_chase_zizi_run::getInstance(), true, false},
        {"chase running appear", &chase::state_ready_chase_running_appear::getInstance(), true, false},
        {"heroine's chase run", &chase::state_ready_chase_kolu_run::getInstance(), true, false},
        {"start", &ready::state_start::getInstance(), false, true},
        {"play", &stages::game::state::state_play::getInstance(), false, true},
    };
    auto* machine = controller_.state_machine();
    for (const auto& each : cases) {
        // One controller goes through all the states in turn, so each answer has to come from the
        // current state and not from anything remembered of the one before.
        machine->change_state(each.state);
        EXPECT_EQ(each.ready, controller_.is_ready_mode()) << each.name;
        // Outside the survival states the wider query agrees with is_ready_mode, so a single flag
        // serves both.
        EXPECT_EQ(each.ready, controller_.is_survival_ready_mode()) << each.name;
        EXPECT_EQ(each.normal, controller_.is_normal_mode()) << each.name;
        // Play and the start second let her move, the player move tiles and
        // coins fly to her; no opening state does.
        EXPECT_EQ(each.normal, controller_.is_enable_hero_move_mode()) << each.name;
        EXPECT_EQ(each.normal, controller_.is_enable_tile_move_mode()) << each.name;
        EXPECT_EQ(each.normal, controller_.is_enable_hero_absorb_coin_mode()) << each.name;
        EXPECT_FALSE(controller_.is_dont_show_pause_popup_mode()) << each.name;
    }
}

}  // namespace
