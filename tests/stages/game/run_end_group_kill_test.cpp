// A run played online and booked inside the run controller's store group
// (the carpet walk's around the brain's), the program killed as its end
// reaches the server, which books it: the end and the run's tickets were on
// disk before the end went (the child looks at its disk as the queue sends
// the end), so the next start finds them kept, and the next login books the
// run and its tickets once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/heart/save_data.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/user/user_entries.h"
#include "logic/util/util_crypt.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "runtime/device/device_log.h"
#include "runtime/io/local_store.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "support/child_test.h"
#include "support/game/settled_run.h"
#include "support/game_server/killing_handler.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::game::game_connect_manager;
using logic::user::user_data;

constexpr const char* CHILD_STORAGE = "KOLU_RUN_GROUP_KILL_STORAGE";
constexpr const char* CHILD_SERVER = "KOLU_RUN_GROUP_KILL_SERVER";
constexpr const char* CHILD_TEST = "run_end_group_kill_test.DISABLED_child_ends_a_run_inside_the_carpet_walks_group";
// What the child found on its disk as its end went out: the end kept, or not.
constexpr const char* SENT_KEPT = "end_sent_kept";
constexpr const char* SENT_UNKEPT = "end_sent_unkept";

std::string file_text(const std::filesystem::path& in_path) {
    std::ifstream file(in_path);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Notes, as the queue sends the run's end, whether a kill at that moment
// would leave the end kept in the game store on disk.
void note_the_disk_as_the_end_goes(const std::filesystem::path& in_storage) {
    rt::device_log::set_sink([in_storage](std::string_view in_line) {
        if (in_line.find("[http S]") == std::string_view::npos || in_line.find("game_end_req") == std::string_view::npos)
            return;
        const auto record = rt::local_store::value::parse(file_text(in_storage / "game_data.json"), nullptr, false);
        const auto enciphered = record.is_object() ? record.find("e") : record.end();
        const std::optional<std::string> on_disk =
            enciphered != record.end() && enciphered->is_string()
                ? logic::util::util_crypt::getInstance().decrypt(enciphered->get<std::string>())
                : std::nullopt;
        const bool kept = on_disk && on_disk->find("\"unsent_run_end\":[") != std::string::npos;
        std::ofstream(in_storage / (kept ? SENT_KEPT : SENT_UNKEPT)) << "sent";
    });
}

// Player u1 holds 100 gold and 4 tickets on the server, which counted one
// login, and on the device.
class run_end_group_kill_test : public kolu_test::session_fixture {
protected:
    static constexpr std::uint32_t RUN_GOLD = 40;
    static constexpr std::int32_t RUN_TICKETS = 3;

    void SetUp() override {
        session_fixture::SetUp();
        use_build(DESKTOP_BUILD);
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        logic::world::world_manager::getInstance().set_current_world_info(0);
        load_stores();
        // The money takes part in the sync as in the program.
        logic::user::user_entries::install();
        players_.install(*server_);
        kolu_test::player_answers::player runner;
        runner.uid = "u1";
        runner.progress.gold = "100";
        runner.progress.ticket = "4";
        runner.progress.login_count = 1;
        players_.add_player(runner);
    }
    void TearDown() override {
        logic::stage_data::info::stage_info_manager::getInstance().reset(false);
        logic::world::world_manager::getInstance().set_current_world_info(-1);
        session_fixture::TearDown();
    }

    static void load_stores() {
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
    }
    static user_data& user() { return user_data::getInstance(); }
    kolu_test::player_answers::player record() const { return *players_.find("u1"); }

    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(run_end_group_kill_test, DISABLED_child_ends_a_run_inside_the_carpet_walks_group) {
    const char* storage = std::getenv(CHILD_STORAGE);
    const char* address = std::getenv(CHILD_SERVER);
    ASSERT_TRUE(storage && address);
    join_parent(storage, address);
    load_stores();
    user().set_uid("u1");
    user().set_login_count(1);
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));

    stages::game::brain controller;
    kolu_test::settled_run::stage_setup setup;
    setup.index = 102;
    setup.level = 2;
    kolu_test::settled_run run(*controller.game_data(), setup);
    run.settle(kolu_test::settled_run::TWO_STAR_SCORE, RUN_GOLD);
    controller.game_data()->set_earn_ticket(RUN_TICKETS);
    note_the_disk_as_the_end_goes(storage);
    {
        rt::local_store::group carpet_walk;
        ASSERT_TRUE(controller.update_data_after_game_end());
        carpet_walk.commit();
    }
    pump([] { return false; });
    ADD_FAILURE() << "the child was not killed";
}

TEST_F(run_end_group_kill_test, a_kill_as_the_end_is_booked_finds_the_end_and_its_tickets_kept_and_books_them_once) {
    // The device agrees with the server.
    user().set_gold(100);
    user().set_ticket(4);
    rt::local_store::wait_for_writes();
    std::atomic<pid_t> child{0};
    server_->set_handler(kolu_test::killing_handler(players_, child, kolu_test::kill_at_packet("game_end_req", true)));
    const int status = kolu_test::run_child_test(
        CHILD_TEST, {{CHILD_STORAGE, storage_.string()}, {CHILD_SERVER, server_->address()}},
        [&child](pid_t in_pid) { child = in_pid; });
    players_.install(*server_);
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;
    EXPECT_TRUE(std::filesystem::exists(storage_ / SENT_KEPT)) << "on disk before it went";
    EXPECT_FALSE(std::filesystem::exists(storage_ / SENT_UNKEPT));
    ASSERT_EQ("140", record().progress.gold) << "the server booked the run";
    ASSERT_TRUE(server_->received("ticket_add_req").empty()) << "killed before the tickets went";

    // The next start.
    common_lib::owner::end_account();
    load_stores();
    EXPECT_TRUE(game_connect_manager::has_unsent_run_end()) << "on disk before it went";
    EXPECT_EQ(100, user().gold());
    EXPECT_EQ(4, user().ticket());

    log_in("u1");
    logic::game::offline_changes::take_change("u1");
    game_connect_manager& games = game_connect_manager::getInstance();
    games.reset();
    ASSERT_TRUE(games.send_sync_req());
    ASSERT_TRUE(pump([&] { return games.is_received_sync_ans_packet(); }));
    const auto ends = server_->received("game_end_req");
    ASSERT_EQ(2u, ends.size()) << "sent again at the login";
    EXPECT_EQ(ends[0].field("unique_str"), ends[1].field("unique_str"));
    EXPECT_EQ("140", record().progress.gold) << "the run booked once";
    EXPECT_EQ(140, user().gold());
    ASSERT_EQ(1u, server_->received("ticket_add_req").size());
    EXPECT_FALSE(server_->received("ticket_add_req")[0].field("unique_str").value_or("").empty());
    EXPECT_EQ("7", record().progress.ticket) << "the run's tickets, kept with its end";
    EXPECT_EQ(7, user().ticket());
    EXPECT_FALSE(game_connect_manager::has_unsent_run_end());
}

}  // namespace
