// What a run counts for the achievements: its distance and what it held
// back, once, when its result is settled (also when the program is killed
// while the result uploads), nothing more on leaving it, and nothing of a
// run that never ends.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_info_manager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/save_data.h"
#include "logic/Session.h"
#include "logic/game/save_data.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "support/child_test.h"
#include "support/game/settled_run.h"

namespace {

using kolu_test::settled_run;
using logic::achievement::achievement_info_manager;
using logic::achievement::achievement_manager;

constexpr const char* CHILD_ENV = "KOLU_ACHIEVEMENT_KILL";
constexpr const char* CHILD_TEST = "brain_achievement_test.DISABLED_child_settles_online_and_is_killed_during_the_upload";

// Distance from 1, survival score (0), creatures of kind 7 (4).
constexpr const char* TABLE = R"([
    {"i": 0, "n": "survival", "c1": 0, "c1v": 100000},
    {"i": 1, "n": "run", "c1": 1, "c1v": 100000},
    {"i": 4, "n": "purple", "c1": 9, "c1v": 100}
])";

class brain_achievement_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        // Plain tables, and the child's server domain.
        use_build(DESKTOP_BUILD);
        start();
    }
    void TearDown() override {
        logic::stage_data::info::stage_info_manager::getInstance().reset(false);
        logic::world::world_manager::getInstance().set_current_world_info(-1);
        session_fixture::TearDown();
    }
    // What a start-up gives these tests.
    void start() {
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        logic::achievement::local_data::getInstance().process_after_load(TABLE, false);
        read_stores();
        logic::world::world_manager::getInstance().set_current_world_info(0);
    }
    static void read_stores() {
        logic::game::save_data::getInstance().load();
        logic::achievement::save_data::getInstance().load();
    }
    // A run of in_rows rows that broke three purple creatures.
    std::uint32_t play(settled_run& io_run, std::uint32_t in_rows) {
        io_run.run().add_distance(in_rows, 1);
        for (int k = 0; k < 3; ++k) achievement_manager::getInstance().add_value_tile_break(7, 1);
        return io_run.settle(100, 0, 0).dist();
    }
    // A survival run: its distance is not held to a stage's length.
    static settled_run::stage_setup survival() {
        settled_run::stage_setup setup;
        setup.index = 900;
        setup.level = -1;
        setup.base_type = 2;
        setup.clear_type = 0;
        setup.multiplier = 3;
        return setup;
    }
    static double value_of(std::int32_t in_index) {
        return achievement_info_manager::getInstance().get_current_value(in_index);
    }

    stages::game::brain controller_;
};

TEST_F(brain_achievement_test, a_settled_run_counts_its_distance_score_and_reservations_once) {
    settled_run run(*controller_.game_data(), survival());
    const std::uint32_t dist = play(run, 40);
    ASSERT_LT(0u, dist);
    ASSERT_TRUE(controller_.update_data_after_game_end());
    EXPECT_EQ(dist, value_of(1));
    EXPECT_EQ(3, value_of(4));
    EXPECT_EQ(controller_.game_data()->game_end_data().total_score(), value_of(0));
    // Leaving the result for the map commits nothing more.
    EXPECT_FALSE(achievement_manager::getInstance().add_reserved_value());
    EXPECT_EQ(3, value_of(4));
    // Kept over a restart.
    rt::local_store::wait_for_writes();
    common_lib::owner::end_account();
    read_stores();
    EXPECT_EQ(dist, value_of(1));
    EXPECT_EQ(3, value_of(4));
}

TEST_F(brain_achievement_test, a_costume_trial_counts_nothing_and_its_reservations_wait) {
    settled_run::stage_setup trial;
    trial.base_type = 3;
    trial.clear_type = 6;
    settled_run costume(*controller_.game_data(), trial);
    play(costume, 10);
    EXPECT_FALSE(controller_.update_data_after_game_end());
    EXPECT_EQ(0, value_of(1));
    EXPECT_EQ(0, value_of(4));
    // Leaving it commits them.
    EXPECT_TRUE(achievement_manager::getInstance().add_reserved_value());
    EXPECT_EQ(3, value_of(4));
}

// The reservations live in memory only: a run the program never finishes
// leaves no trace in the store.
TEST_F(brain_achievement_test, a_run_that_never_ends_commits_nothing) {
    for (int k = 0; k < 3; ++k) achievement_manager::getInstance().add_value_tile_break(7, 1);
    rt::local_store::wait_for_writes();
    common_lib::owner::end_account();
    logic::achievement::save_data::getInstance().load();
    EXPECT_FALSE(achievement_manager::getInstance().add_reserved_value());
    EXPECT_EQ(0, value_of(4));
}

// Run by the test below in a process of its own: logs in against the
// parent's server, settles a run and is killed while its upload waits for
// the server's answer.
TEST_F(brain_achievement_test, DISABLED_child_settles_online_and_is_killed_during_the_upload) {
    // "<server address> <storage directory>"
    const char* given = std::getenv(CHILD_ENV);
    ASSERT_TRUE(given);
    const std::string text = given;
    const std::size_t space = text.find(' ');
    ASSERT_NE(std::string::npos, space);
    const std::string address = text.substr(0, space);
    join_parent(text.substr(space + 1), address);
    read_stores();
    logic::user::user_data::getInstance().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    settled_run run(*controller_.game_data(), survival());
    play(run, 40);
    ASSERT_TRUE(controller_.update_data_after_game_end());
    // The upload is on its way; what was handed to the disk is written.
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    rt::local_store::wait_for_writes();
    ::kill(::getpid(), SIGKILL);
}

TEST_F(brain_achievement_test, a_kill_during_the_upload_keeps_the_run_counted_once) {
    server_->queue_answer("login_req", kolu_test::game_server_answer::enciphered("0|ok|7|runner"));
    server_->queue_answer("game_end_req", kolu_test::game_server_answer::held());
    rt::local_store::wait_for_writes();
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_ENV, server_->address() + " " + storage_.string());
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    EXPECT_EQ(1u, server_->received("game_end_req").size());

    common_lib::owner::end_account();
    read_stores();
    const double dist = value_of(1);
    EXPECT_LT(0, dist);
    EXPECT_EQ(3, value_of(4));
    // Nothing of the killed run is left to commit again.
    EXPECT_FALSE(achievement_manager::getInstance().add_reserved_value());
    EXPECT_EQ(3, value_of(4));
    EXPECT_EQ(dist, value_of(1));
}

}  // namespace
