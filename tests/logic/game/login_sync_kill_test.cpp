// The program killed while a run's end or a login's sync is on its way,
// against the stand-in game server: each case runs the program in a process
// of its own, which the server (or the store's writer) kills at the chosen
// moment; the next start finds on the disk either what was to be sent or
// its outcome, never half of it, and the run's gold and the offline
// progress reach the server once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/heart/save_data.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/user/user_entries.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "runtime/io/store_commit.h"
#include "support/child_test.h"
#include "support/kill_after_steps.h"
#include "support/game/settled_run.h"
#include "support/game_server/killing_handler.h"
#include "support/game_server/player_answers.h"
#include "support/sent_changes.h"

namespace {

using kolu_test::game_server_answer;
using kolu_test::game_server_request;
using logic::game::game_connect_manager;
using logic::user::user_data;

constexpr const char* CHILD_STORAGE = "KOLU_LOGIN_SYNC_KILL_STORAGE";
constexpr const char* CHILD_SERVER = "KOLU_LOGIN_SYNC_KILL_SERVER";
// The disk step of the child's writes at which it dies.
constexpr const char* CHILD_STEP = "KOLU_LOGIN_SYNC_KILL_STEP";
constexpr const char* SUITE = "login_sync_kill_test.";
// The disk steps of the child's login, from the change taken to the sync's
// close (the fewest it takes).
constexpr int KILL_STEPS_OF_THE_MERGE = 4;

// Player u1 holds 100 gold and three hearts on the server, which counted
// one login.
class login_sync_kill_test : public kolu_test::session_fixture {
protected:
    static constexpr double GOLD = 100;
    static constexpr double RUN_GOLD = 40;

    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        load_stores();
        // The money takes part in the sync as in the program.
        logic::user::user_entries::install();
        players_.install(*server_);
        add_runner();
    }

    void add_runner() {
        kolu_test::player_answers::player runner;
        runner.uid = "u1";
        runner.progress.gold = "100";
        runner.progress.hearts.heart = 3;
        runner.progress.login_count = 1;
        players_.add_player(runner);
    }

    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
    }
    // The program closed and started again on the same storage.
    static void restart() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        load_stores();
    }
    static user_data& user() { return user_data::getInstance(); }
    static game_connect_manager& games() { return game_connect_manager::getInstance(); }
    kolu_test::player_answers::player record() const { return *players_.find("u1"); }

    // In the child: the parent's storage and server, the stores read as at
    // start-up, and u1 logged in. The device counted in_login_count starts.
    void become_child(std::int32_t in_login_count) {
        const char* storage = std::getenv(CHILD_STORAGE);
        const char* address = std::getenv(CHILD_SERVER);
        ASSERT_TRUE(storage && address);
        join_parent(storage, address);
        load_stores();
        user().set_uid("u1");
        user().set_login_count(in_login_count);
        logic::Session::getInstance().initialize();
        ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    }
    // Waits to be killed.
    void until_killed() {
        pump([] { return false; });
        ADD_FAILURE() << "the child was not killed";
    }

    // Runs the child test against this server and storage; in_kill_at
    // names, for a request, whether the child dies as it arrives (before
    // the server books it: none, after: the answer).
    using kill = kolu_test::child_kill;
    int run_child(const std::string& in_test, kolu_test::child_kill_rule in_kill_at,
                  std::vector<std::pair<std::string, std::string>> in_env = {}) {
        rt::local_store::wait_for_writes();
        std::atomic<pid_t> child{0};
        server_->set_handler(kolu_test::killing_handler(players_, child, std::move(in_kill_at)));
        in_env.emplace_back(CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
        in_env.emplace_back(CHILD_SERVER, server_->address());
        const int status =
            kolu_test::run_child_test(SUITE + in_test, in_env, [&child](pid_t in_pid) { child = in_pid; });
        players_.install(*server_);
        return status;
    }
    static bool killed(int in_status) { return WIFSIGNALED(in_status) && SIGKILL == WTERMSIG(in_status); }

    // The next login, whose sync sends what the device played offline.
    void log_in_and_sync() {
        log_in("u1");
        logic::game::offline_changes::take_change("u1");
        games().reset();
        ASSERT_TRUE(games().send_sync_req());
        ASSERT_TRUE(pump([] { return game_connect_manager::getInstance().is_received_sync_ans_packet(); }));
    }

    // In the child: logged in (see become_child), it syncs and dies at the
    // disk step CHILD_STEP names of a commit, counted from the login on.
    void die_at_a_write(std::int32_t in_login_count) {
        const char* step = std::getenv(CHILD_STEP);
        ASSERT_TRUE(step);
        ASSERT_NO_FATAL_FAILURE(become_child(in_login_count));
        rt::local_store::wait_for_writes();
        int left = std::atoi(step);
        rt::store_commit::set_step_gate([left]() mutable {
            if (0 == --left) ::kill(::getpid(), SIGKILL);
            return true;
        });
        ASSERT_TRUE(games().send_sync_req());
        until_killed();
    }
    // For each step up to in_steps: fresh storage and record, in_prepare,
    // the child killed at that step, the next start, then in_check.
    void for_each_kill_step(int in_steps, const std::string& in_child, const std::function<void()>& in_prepare,
                            const std::function<void()>& in_check) {
        const std::filesystem::path root = rt::file_roots::current().storage_dir();
        for (int step = 1; step <= in_steps; ++step) {
            SCOPED_TRACE("killed at write " + std::to_string(step));
            const std::filesystem::path storage = root / ("step" + std::to_string(step));
            std::filesystem::create_directories(storage);
            rt::file_roots::current().set_storage_dir(storage);
            common_lib::owner::end_account();
            add_runner();
            in_prepare();
            const int status = run_child(in_child, [](const game_server_request&) { return kill::none; },
                                         {{CHILD_STEP, std::to_string(step)}});
            ASSERT_TRUE(killed(status)) << "status " << status;
            restart();
            in_check();
            logic::Session::getInstance().reset();
        }
        rt::file_roots::current().set_storage_dir(root);
    }

    kolu_test::player_answers players_{"1.0.0"};
};

// Online, a run worth 40 gold and the first three stars' heart ends; the
// parent kills the program as the end reaches the server.
TEST_F(login_sync_kill_test, DISABLED_child_ends_a_run_online) {
    ASSERT_NO_FATAL_FAILURE(become_child(0));
    kolu_test::settled_run run;
    const auto& result = run.settle(1234, static_cast<std::int64_t>(RUN_GOLD));
    ASSERT_EQ(3u, result.star_count());
    ASSERT_TRUE(games().send_game_end(1, 5, 0, &result, 1, "", 30));
    until_killed();
}

// Killed during the end's tries, before or after the server booked it: the
// end was kept when it was first sent, so the next login sends it again
// with its identity and the run's gold and heart are booked once.
class run_end_kill_test : public login_sync_kill_test, public testing::WithParamInterface<bool> {};

TEST_P(run_end_kill_test, an_end_killed_in_its_tries_is_kept_and_booked_once_at_the_next_login) {
    const bool booked = GetParam();
    user().set_gold(GOLD);
    const int status = run_child("DISABLED_child_ends_a_run_online", [booked](const game_server_request& in_request) {
        if ("game_end_req" != in_request.packet) return kill::none;
        return booked ? kill::after_booking : kill::before_booking;
    });
    ASSERT_TRUE(killed(status)) << "status " << status;
    EXPECT_EQ(booked ? "140" : "100", record().progress.gold);

    restart();
    EXPECT_TRUE(game_connect_manager::has_unsent_run_end()) << "kept from its first send";
    EXPECT_EQ(GOLD, user().gold());
    // Offline starts, 25 gold earned: it goes up at the next login as the
    // device's change, laid onto the server's record beside the run.
    user().set_login_count(user().login_count() + 3);
    logic::game::offline_changes::start_offline();
    user().set_gold(user().gold() + 25);
    ASSERT_NO_FATAL_FAILURE(log_in_and_sync());
    const auto ends = server_->received("game_end_req");
    ASSERT_EQ(2u, ends.size()) << "sent again at the login";
    EXPECT_EQ(ends[0].field("unique_str"), ends[1].field("unique_str"));
    EXPECT_EQ("165", record().progress.gold) << "the run booked once, and the offline gold";
    EXPECT_EQ(4, record().progress.hearts.heart) << "the heart once";
    ASSERT_EQ(1u, record().progress.stages.count(5)) << "the run's own result reaches the server with it";
    EXPECT_EQ(3, record().progress.stages.at(5).star);
    EXPECT_EQ(3, record().progress.worlds[1].star) << "and its world's stars";
    EXPECT_EQ(GOLD + RUN_GOLD + 25, user().gold());
    EXPECT_FALSE(game_connect_manager::has_unsent_run_end());
    const std::vector<kolu_test::sent_change> sent = kolu_test::sent_changes(*server_);
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(rt::local_store::value::parse("[25.0, null, null]"), sent[0].changes["user"]["0"])
        << "the gold earned offline, never a figure";
}

INSTANTIATE_TEST_SUITE_P(online, run_end_kill_test, testing::Bool(), [](const testing::TestParamInfo<bool>& in_info) {
    return std::string(in_info.param ? "after_the_booking" : "before_the_request_arrived");
});

// The kept end's answer books its gold on the device in the same commit
// that forgets it: whatever write the kill comes at, the next start finds
// the end still kept or its gold booked, never the end gone without its
// gold, and the run is booked once.
// The child logs in with a kept end (40 gold), more starts counted than
// the server.
TEST_F(login_sync_kill_test, DISABLED_child_logs_in_with_a_kept_end_and_syncs) {
    ASSERT_NO_FATAL_FAILURE(die_at_a_write(5));
}

TEST_F(login_sync_kill_test, a_kill_at_any_write_after_the_kept_end_was_answered_keeps_the_end_or_its_gold) {
    for_each_kill_step(4, "DISABLED_child_logs_in_with_a_kept_end_and_syncs", [this] {
        rt::local_store::value fields = rt::local_store::value::array();
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"uid", "u1"}, {"world", "1"}, {"stage_lv", "5"}, {"stage_depth", "0"}, {"score", "1234"},
                 {"gold", "40"}, {"exp", "0"}, {"star", "3"}, {"dist", "0"}, {"is_arrived", "1"},
                 {"unique_str", "run-7"}, {"additional_info", ""}, {"duration", "30"}, {"db_idx", "7"}})
            fields.push_back({name, value});
        rt::local_store::value ends = rt::local_store::value::array();
        ends.push_back({{"fields", std::move(fields)}, {"gold", RUN_GOLD}, {"heart", 0}});
        load_stores();
        ASSERT_TRUE(logic::game::save_data::getInstance().set_unsent_run_ends(std::move(ends)));
        user().set_gold(GOLD);
    }, [this] {
        const bool still_kept = game_connect_manager::has_unsent_run_end();
        EXPECT_EQ(still_kept ? GOLD : GOLD + RUN_GOLD, user().gold()) << "the answer's gold with its end's leaving";
        ASSERT_NO_FATAL_FAILURE(log_in_and_sync());
        EXPECT_FALSE(game_connect_manager::has_unsent_run_end());
        EXPECT_TRUE(server_->received("sync_changes_req").empty()) << "nothing played offline goes up";
        EXPECT_EQ("140", record().progress.gold) << "booked once, kept " << still_kept;
        EXPECT_EQ(GOLD + RUN_GOLD, user().gold());
    });
}

// Offline play earned 677 gold over starts the server did not see; the
// child logs in and its sync sends it as its change.
// The disk steps are counted across the login's commits.
TEST_F(login_sync_kill_test, DISABLED_child_merges_the_offline_play_and_dies_at_a_write) {
    const char* step = std::getenv(CHILD_STEP);
    ASSERT_TRUE(step);
    ASSERT_NO_FATAL_FAILURE(become_child(3));
    rt::local_store::wait_for_writes();
    auto left = std::make_shared<int>(std::atoi(step));
    rt::store_commit::set_step_gate([left] {
        if (0 == --*left) ::kill(::getpid(), SIGKILL);
        return true;
    });
    logic::game::offline_changes::take_change("u1");
    ASSERT_TRUE(games().send_sync_req());
    // Writes of one record close together are written once, so the login
    // may take fewer steps than the parent counts: past the last, the
    // child dies with the sync done.
    ASSERT_TRUE(pump([] { return game_connect_manager::getInstance().is_received_sync_ans_packet(); }));
    kolu_test::die_after_writes();
}

// The change taken at the login, its answer dropping it and the read-back
// of the server's record (which another device raised to 150 meanwhile):
// whatever write the kill comes at, the offline progress reaches the
// server once, laid onto its 150.
TEST_F(login_sync_kill_test, a_kill_at_any_write_of_the_login_still_sends_the_offline_progress_once) {
    for_each_kill_step(KILL_STEPS_OF_THE_MERGE, "DISABLED_child_merges_the_offline_play_and_dies_at_a_write",
                       [this] {
        load_stores();
        user().set_gold(GOLD);
        logic::game::offline_changes::start_offline();
        user().set_gold(777);
        auto runner = record();
        runner.progress.gold = "150";
        players_.add_player(runner);
    }, [this] {
        const logic::game::save_data& store = logic::game::save_data::getInstance();
        const bool left = !store.offline_changes().empty() || !store.offline_baseline().is_null();
        const std::size_t sends = server_->received("sync_changes_req").size();
        ASSERT_NO_FATAL_FAILURE(log_in_and_sync());
        ASSERT_EQ(sends + (left ? 1 : 0), server_->received("sync_changes_req").size()) << "the rest once";
        EXPECT_EQ("827", record().progress.gold);
        // The map's arrival reads the money, also when the kill came after
        // the change's read-back and before its write.
        bool read = false;
        logic::user::user_connect_manager::getInstance().send_my_info_req("undefined", [&] { read = true; });
        ASSERT_TRUE(pump([&] { return read; }));
        EXPECT_EQ(827, user().gold());
        EXPECT_TRUE(logic::game::offline_changes::all_kept().empty());
    });
}

}  // namespace
