// The run controller's upload of a finished run: what the game-end request
// carries on the local test server, a survival run's level and total (and
// the green bear's challenge that total feeds), and the runs that upload
// nothing.
#include <gtest/gtest.h>

#include <string>

#include "logic/dress_room/dress_room_entries.h"
#include "logic/dress_room/full_set/data/local_data.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/game_manager.h"
#include "logic/game/popup_queue.h"
#include "logic/game/save_data.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_my_info.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "support/game/settled_run.h"
#include "support/resource_dirs.h"
#include "ui/popup/popup_queue_drain.h"

namespace {

using kolu_test::settled_run;

// Settles runs on the controller's own run data and reads back what the upload sent. The save
// data, the world and the stage records are shared singletons, so SetUp loads or chooses them and
// TearDown resets the stage records and the world before the base goes.
class brain_upload_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        logic::game::save_data::getInstance().load();
        logic::world::world_manager::getInstance().set_current_world_info(0);
    }
    void TearDown() override {
        logic::stage_data::info::stage_info_manager::getInstance().reset(false);
        logic::world::world_manager::getInstance().set_current_world_info(-1);
        session_fixture::TearDown();
    }

    // A run on the controller's own run data that lasted in_seconds.
    void play(settled_run& io_run, std::uint32_t in_score, std::uint32_t in_dead_reason, double in_seconds = 61) {
        // The clock counts in milliseconds, so the start is moved back by in_seconds * 1000. The
        // default of 61 puts it 61000 before now, and the upload reports a duration of 61.
        io_run.run().set_game_start_time(logic::game::game_manager::getInstance().current_date_time() -
                                         in_seconds * 1000);
        io_run.settle(in_score, 12, in_dead_reason);
    }

    // A survival run scoring in_score (three times over, its stage's
    // multiplier), settled by the controller.
    void play_survival(std::uint32_t in_score) {
        settled_run::stage_setup setup;
        setup.index = 900;
        setup.level = -1;
        setup.base_type = 2;
        setup.clear_type = 0;
        setup.multiplier = 3;
        settled_run run(*controller_.game_data(), setup);
        play(run, in_score, 2);
        ASSERT_TRUE(controller_.update_data_after_game_end());
    }

    // Waits until at least in_count game ends have arrived and returns all of them, oldest first.
    // The check is an EXPECT because an ASSERT cannot be used in a function that returns a value;
    // callers check the size before they index.
    std::vector<kolu_test::game_server_request> ends_after(std::size_t in_count) {
        EXPECT_TRUE(pump([&] { return server_->received("game_end_req").size() >= in_count; }));
        return server_->received("game_end_req");
    }

    stages::game::brain controller_;
};

// Both runs use the same run data, so the second upload must not carry anything over from the
// first. Reason 0 stands for an arrival; the second run ends with reason 2 and is sent with no
// star although its score would be worth three.
TEST_F(brain_upload_test, an_arrived_and_a_failed_run_upload_their_stage_and_arrival_online) {
    log_in();
    settled_run::stage_setup setup;
    setup.index = 102;
    setup.level = 2;
    setup.depth = 1;
    settled_run run(*controller_.game_data(), setup);
    play(run, settled_run::TWO_STAR_SCORE, 0);
    ASSERT_TRUE(controller_.update_data_after_game_end());
    play(run, settled_run::THREE_STAR_SCORE, 2, 4);
    ASSERT_TRUE(controller_.update_data_after_game_end());

    const auto ends = ends_after(2);
    ASSERT_EQ(ends.size(), 2u);
    const std::vector<std::pair<std::string, std::string>> arrived{
        {"world", "1"}, {"stage_lv", "2"}, {"stage_depth", "1"}, {"score", "200"}, {"gold", "12"}, {"exp", "0"},
        {"star", "2"}, {"is_arrived", "1"}, {"additional_info", ""}, {"duration", "61"}};
    for (const auto& [name, value] : arrived) EXPECT_EQ(ends[0].field(name), value) << name;
    EXPECT_EQ(ends[1].field("is_arrived"), "0");
    EXPECT_EQ(ends[1].field("star"), "0") << "a failed run earns no star";
    EXPECT_EQ(ends[1].field("duration"), "4");
}

// The score is multiplied before it is used anywhere: 1000 * 3 = 3000 is sent, 500 + 3000 = 3500
// is the new total, and 3000 is the season score. There is no log_in here, yet the game end still
// reaches the server.
TEST_F(brain_upload_test, a_survival_run_is_sent_as_level_9999_and_adds_to_the_survival_total) {
    auto& settings = logic::game::save_data::getInstance();
    settings.set_total_survival_score(500);
    play_survival(1000);
    const auto ends = ends_after(1);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].field("stage_lv"), "9999");
    EXPECT_EQ(ends[0].field("score"), "3000");
    EXPECT_DOUBLE_EQ(settings.total_survival_score(), 3500);
    EXPECT_EQ(3000u, logic::survival::survival_my_info::getInstance().score()) << "offline the season score stays here";
}

// The first survival run, with no league yet, asks for a place with its score. Once there is a
// league, only a score above the season score is sent: of 700 and 950 against 900, just the 950
// goes out. No multiplier is set here, so the scores arrive unchanged.
TEST_F(brain_upload_test, online_a_survival_run_places_the_player_first_and_then_sends_scores_that_count) {
    log_in();
    settled_run::stage_setup setup;
    setup.index = 900;
    setup.level = -1;
    setup.base_type = 2;
    setup.clear_type = 0;
    settled_run run(*controller_.game_data(), setup);
    auto& standing = logic::survival::survival_my_info::getInstance();
    play(run, 800, 2);
    ASSERT_TRUE(controller_.update_data_after_game_end());
    ASSERT_TRUE(pump([&] { return 1u == server_->received("survival_set_league_req").size(); }));
    EXPECT_EQ("800", server_->received("survival_set_league_req")[0].field("score"));

    // The league and season score are written by hand in place of a server answer, so the next two
    // runs meet a player who is already placed.
    standing.set_league(5);
    standing.set_score(900);
    play(run, 700, 2);
    ASSERT_TRUE(controller_.update_data_after_game_end());
    play(run, 950, 2);
    ASSERT_TRUE(controller_.update_data_after_game_end());
    // Waiting for all three game ends makes sure that the 700 run has been uploaded too before the
    // score requests are counted.
    ASSERT_TRUE(pump([&] { return 3u == server_->received("game_end_req").size(); }));
    ASSERT_TRUE(pump([&] { return 1u == server_->received("survival_set_score_req").size(); }));
    EXPECT_EQ("950", server_->received("survival_set_score_req")[0].field("score")) << "below the season score: nothing";
    EXPECT_EQ(1u, server_->received("survival_set_league_req").size());
}

// Two separate reasons to refuse: base type 3 is a costume trial, and afterwards the run data is
// reset and no stage is current. Both answer false, and the 50 turns at the end give a stray
// request time to show up.
TEST_F(brain_upload_test, a_costume_trial_or_a_run_without_a_stage_uploads_nothing) {
    settled_run::stage_setup setup;
    setup.base_type = 3;
    setup.clear_type = 6;
    settled_run run(*controller_.game_data(), setup);
    play(run, 1000, 0);
    EXPECT_FALSE(controller_.update_data_after_game_end());
    logic::stage_data::stage_data_manager::getInstance().set_current_stage(nullptr);
    run.run().reset();
    EXPECT_FALSE(controller_.update_data_after_game_end());
    for (int turn = 0; turn < 50; ++turn) loop_.run_turn();
    EXPECT_TRUE(server_->received("game_end_req").empty());
}

// The survival total feeds the costume challenges at the run's own end (no
// survival screen needed): the run that takes it over the green bear's
// challenge queues her notice once, none before or after.
TEST_F(brain_upload_test, the_survival_run_that_crosses_the_green_bears_total_queues_her_notice_once) {
    use_build(DESKTOP_BUILD);  // the game's own full-set table, plain
    logic::dress_room::dress_room_entries::install();
    auto& table = logic::dress_room::full_set::data::local_data::getInstance();
    // The table is a singleton that takes its rows once, so it is filled only if an earlier test
    // has not done so.
    if (!table.is_loaded())
        table.process_after_load(
            kolu_test::resource_dirs::read(std::string(KOLU_SOURCE_DIR) + "/assets/data/fullset.json"), false);
    auto& queue = logic::game::popup_queue::getInstance();
    queue.reset();
    // Counts by popping, so it also empties the queue; each call therefore reports only the
    // notices added since the last one.
    auto queued = [] {
        int count = 0;
        while (ui::popup::popup_queue_drain::pop()) ++count;
        return count;
    };
    const auto* bear = table.get_data_using_index(3);
    ASSERT_TRUE(bear);
    ASSERT_EQ(2u, bear->challenge_type()) << "the survival total";
    auto& sets = logic::dress_room::full_set::full_set_manager::getInstance();
    auto& settings = logic::game::save_data::getInstance();
    // Starts the total 3000 short of the goal. With the multiplier of 3 the runs add 1500, 3000
    // and 3000, which leaves it 1500 short, then 1500 over, then 4500 over, the figure checked at
    // the end.
    settings.set_total_survival_score(static_cast<double>(bear->challenge_value() - 3000));

    play_survival(500);  // 1500 points: still short
    EXPECT_EQ(0, queued());
    EXPECT_FALSE(sets.is_complete_challenge(bear->challenge_type(), bear->challenge_value()));
    play_survival(1000);  // 3000 more: over the line
    EXPECT_EQ(1, queued()) << "her challenge notice";
    EXPECT_TRUE(sets.is_complete_challenge(bear->challenge_type(), bear->challenge_value()));
    play_survival(1000);  // beyond it: told once only
    EXPECT_EQ(0, queued());
    EXPECT_DOUBLE_EQ(settings.total_survival_score(), static_cast<double>(bear->challenge_value() + 4500));
    // The queue is shared by the whole program, so it is left empty for the tests that follow.
    queue.reset();
}

}  // namespace
