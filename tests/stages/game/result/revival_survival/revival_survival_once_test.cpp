// The survival revival is charged once and granted once: online it goes to
// the game server as the survival revival goods (166, no moves), and a
// resend after the server booked it (its answer lost on the way) books
// nothing more; offline a kill between the grant and the store write
// leaves neither the charge nor the day's revival on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/http_connect.h"
#include "logic/user/save_data.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "stages/game/result/revival_survival/survival_offer_fixture.h"
#include "support/child_test.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"

namespace {

using kolu_test::game_server_answer;

constexpr const char* CHILD_STORAGE = "KOLU_SURVIVAL_REVIVAL_KILL_STORAGE";
constexpr const char* CHILD_TEST =
    "revival_survival_once_test.DISABLED_child_is_killed_between_the_grant_and_the_store_write";

class revival_survival_once_test : public ui_test::survival_offer_fixture {
public:
    void SetUp() override {
        survival_offer_fixture::SetUp();
        if (const char* dir = std::getenv(CHILD_STORAGE)) {
            rt::file_roots::current().set_storage_dir(dir);
            reload();
        }
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    static void reload() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(revival_survival_once_test, online_a_resent_survival_revival_is_sent_as_goods_166_and_charged_once) {
    kolu_test::player_answers::player player;
    player.uid = "u1";
    player.progress.ruby = "50";
    players_.add_player(player);
    bool cut = false;
    server_->set_handler([this, &cut](const kolu_test::game_server_request& in_request)
                             -> std::optional<game_server_answer> {
        std::optional<std::string> text = players_.answer(in_request);
        if (!text) return std::nullopt;
        if ("revival2_req" == in_request.packet && !cut) {
            cut = true;
            return game_server_answer::held(*text);
        }
        return game_server_answer::enciphered(*text);
    });
    server_->queue_answer("login_req", game_server_answer::enciphered("0|ok|7|"));
    user().set_uid("u1");
    logic::Session::getInstance().initialize();
    ASSERT_TRUE(pump([] { return logic::Session::getInstance().did_login(); }));
    logic::game::save_data::getInstance().set_use_revival_free_today();
    user().set_ruby(50);

    ASSERT_NO_FATAL_FAILURE(open_survival());
    const std::uint32_t price = survival_->escape_button()->total_cost();
    ASSERT_LT(0u, price);
    buy_escape();
    ASSERT_TRUE(pump([this] { return !server_->received("revival2_req").empty(); }));
    rt::loop::current().step_ms(logic::network::http_connect::CONNECTION_CHECK_MS + 1);
    rt::loop::current().step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
    ASSERT_TRUE(pump([this] { return 2 == server_->received("revival2_req").size(); }));
    server_->release_held();
    ASSERT_TRUE(pump([this] { return !survival_->is_purchase_pending(); }));
    // The heroine has her moment before the offer ends.
    step(600);

    const auto sent = server_->received("revival2_req");
    ASSERT_EQ(2u, sent.size()) << "the request went again";
    EXPECT_EQ("166", sent[0].field("goods_type").value_or(""));
    EXPECT_EQ(std::to_string(price), sent[0].field("revival_only_cost").value_or(""));
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str")) << "one revival, one id";
    EXPECT_EQ(std::to_string(50 - price), players_.find("u1")->progress.ruby) << "charged once";
    EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_) << "revived once, with no moves";
}

// Run by the test below in a process of its own: a paid survival revival
// is granted and the process killed there, with what was handed to the
// disk so far written.
TEST_F(revival_survival_once_test, DISABLED_child_is_killed_between_the_grant_and_the_store_write) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    logic::game::save_data::getInstance().set_use_revival_free_today();
    user().set_ruby(30);
    reload();
    ASSERT_NO_FATAL_FAILURE(open_survival());
    auto killer = logic::game::game_connect_manager::getInstance().listen(
        logic::game::game_connect_manager::EVENT_REVIVAL, [](const rt::payload&) {
            rt::local_store::wait_for_writes();
            ::kill(::getpid(), SIGKILL);
        });
    buy_escape();
    ADD_FAILURE() << "the revival ran to its end";
}

TEST_F(revival_survival_once_test, offline_a_kill_in_the_middle_of_a_survival_revival_charges_nothing) {
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;

    reload();
    EXPECT_EQ(30, user().ruby()) << "the charge never reached the disk";
}

}  // namespace
