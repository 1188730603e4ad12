// A paid revival is charged once and granted once: online a resend after
// the server booked it (its answer lost on the way) books nothing more;
// offline a kill between the grant and the charge leaves none of the
// charge, the day's revival and the items bought along on disk.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <cstdlib>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/network/http_connect.h"
#include "logic/user/save_data.h"
#include "revival_offer_fixture.h"
#include "runtime/core/loop.h"
#include "runtime/io/file_roots.h"
#include "runtime/io/local_store.h"
#include "support/child_test.h"
#include "support/game_server/player_answers.h"
#include "support/http_test_server.h"

namespace {

using kolu_test::game_server_answer;

constexpr const char* CHILD_STORAGE = "KOLU_REVIVAL_KILL_STORAGE";
constexpr const char* CHILD_TEST = "revival_once_test.DISABLED_child_is_killed_between_the_grant_and_the_charge";

class revival_once_test : public ui_test::revival_offer_fixture {
public:
    void SetUp() override {
        revival_offer_fixture::SetUp();
        if (const char* dir = std::getenv(CHILD_STORAGE)) {
            rt::file_roots::current().set_storage_dir(dir);
            reload();
        }
    }
    bool pump(const std::function<bool()>& in_done) { return kolu_test::pump_until(rt::loop::current(), in_done); }
    // The stores as the disk holds them, as after a restart.
    static void reload() {
        rt::local_store::wait_for_writes();
        common_lib::owner::end_account();
        logic::user::save_data::getInstance().load();
        logic::item::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
    }
    // The escape (10 rubies once the day's free revival is used) with the
    // bridge (10 rubies) selected on top.
    void buy_escape_with_a_bridge() {
        open(run(run_shape{}));
        tap_on(*card(1)->btn());
        frames(20);
        press_escape();
        confirm();
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(revival_once_test, online_a_resent_revival_is_charged_and_granted_once) {
    kolu_test::player_answers::player player;
    player.uid = "u1";
    player.progress.ruby = "50";
    players_.add_player(player);
    bool cut = false;
    server_->set_handler([this, &cut](const kolu_test::game_server_request& in_request)
                             -> std::optional<game_server_answer> {
        std::optional<std::string> text = players_.answer(in_request);
        if (!text) return std::nullopt;
        // The first revival is booked but its answer comes too late.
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
    const auto bridges = items_of(item_enum::ITEM_BRIDGE);

    buy_escape_with_a_bridge();
    ASSERT_TRUE(pump([this] { return !server_->received("revival2_req").empty(); }));
    // The loop's own clock: the app's frames would wait for the held answer.
    rt::loop::current().step_ms(logic::network::http_connect::CONNECTION_CHECK_MS + 1);
    rt::loop::current().step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
    ASSERT_TRUE(pump([this] { return 2 == server_->received("revival2_req").size(); }));
    server_->release_held();
    ASSERT_TRUE(pump([this] { return offer_->character_layer()->visible(); }));
    step(600);

    const auto sent = server_->received("revival2_req");
    ASSERT_EQ(2u, sent.size()) << "the request went again";
    EXPECT_FALSE(sent[0].field("unique_str").value_or("").empty());
    EXPECT_EQ(sent[0].field("unique_str"), sent[1].field("unique_str")) << "one revival, one id";
    EXPECT_EQ("30", players_.find("u1")->progress.ruby) << "the escape's 10 and the bridge's 10, once";
    EXPECT_EQ(std::vector<std::int64_t>{0}, revivals_) << "revived once";
    EXPECT_EQ(bridges + 1, items_of(item_enum::ITEM_BRIDGE));
}

// Run by the test below in a process of its own: an add-moves revival
// (the day's free one not used yet, the thunder bought along) is granted
// (the run revived, the day's revival marked) and the process killed
// there, with what was handed to the disk so far written.
TEST_F(revival_once_test, DISABLED_child_is_killed_between_the_grant_and_the_charge) {
    ASSERT_NE(nullptr, std::getenv(CHILD_STORAGE));
    user().set_ruby(30);
    rt::local_store::wait_for_writes();
    run_shape shape;
    shape.moves = 20;
    shape.used = 10;
    open(run(shape));
    // After the offer's own listener: the revival is granted when it fires.
    auto killer = logic::game::game_connect_manager::getInstance().listen(
        logic::game::game_connect_manager::EVENT_REVIVAL, [](const rt::payload&) {
            rt::local_store::wait_for_writes();
            ::kill(::getpid(), SIGKILL);
        });
    tap_on(*card(0)->btn());
    frames(20);
    tap_on(*offer_->move_many_button()->btn());
    confirm();
    ADD_FAILURE() << "the revival ran to its end";
}

TEST_F(revival_once_test, offline_a_kill_in_the_middle_of_a_revival_neither_charges_nor_grants) {
    const auto thunders = items_of(item_enum::ITEM_THUNDER);
    const int status =
        kolu_test::run_child_test(CHILD_TEST, CHILD_STORAGE, rt::file_roots::current().storage_dir().string());
    ASSERT_TRUE(WIFSIGNALED(status) && SIGKILL == WTERMSIG(status)) << "status " << status;

    reload();
    EXPECT_EQ(30, user().ruby()) << "the charge never reached the disk";
    EXPECT_FALSE(logic::game::save_data::getInstance().did_use_revival_free_today()) << "nor the day's revival";
    EXPECT_EQ(thunders, items_of(item_enum::ITEM_THUNDER)) << "nor the thunder bought along";
}

}  // namespace
