// A run's start and end against a server that keeps failing: each is given
// up after three tries and the player told; a run's end is then booked on
// the device as offline play books it, kept over the server's money and
// heart answers, and uploaded by the next login's sync whatever the counts.
#include <gtest/gtest.h>

#include "logic/EventIDManager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/network/http_connect.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "support/game/settled_run.h"

namespace {

using kolu_test::game_server_answer;
using logic::game::game_connect_manager;
using logic::user::user_data;

class run_give_up_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
        user().set_uid("u1");
    }

    static game_connect_manager& games() { return game_connect_manager::getInstance(); }
    static user_data& user() { return user_data::getInstance(); }
    static logic::heart::heart_manager& hearts() { return logic::heart::heart_manager::getInstance(); }

    // Loop turns with the stepped clock moving on, so that resend delays
    // pass while the answers come in over the socket. A millisecond a turn:
    // the ten seconds a request may stay silent take ten thousand turns, far
    // more wall time than an answer from this machine needs even when it is
    // busy, so no answer in transit is ever taken for a silence.
    bool run_until(const std::function<bool()>& in_done) {
        return pump([&] {
            loop_.step_ms(1);
            return in_done();
        });
    }

    kolu_test::settled_run run_;
};

TEST_F(run_give_up_test, a_start_the_server_keeps_refusing_is_given_up_and_the_player_told_while_the_run_goes_on) {
    log_in();
    std::vector<rt::payload> backs;
    rt::subscription back_sub = catch_bus(logic::EventIDManager::BACK, backs);
    server_->set_answer("game_start_req", game_server_answer::error(500));
    const logic::game::run_stage story{5, 0};
    ASSERT_TRUE(games().send_game_start(&story));
    ASSERT_TRUE(run_until([&] { return !popups_.empty(); }));
    EXPECT_EQ(popups_[0].text, "TXT_NETWORK_UNSTABLE {0} {1}");
    EXPECT_EQ(server_->received("game_start_req").size(), 3u);
    loop_.step_ms(30000);
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(server_->received("game_start_req").size(), 3u) << "no resend after giving up";
    EXPECT_TRUE(server_->received("update_heart_req").empty()) << "no answer came to follow up";
    // Off the game screen the button only closes the popup.
    popups_[0].on_confirm();
    EXPECT_TRUE(backs.empty());
}

TEST_F(run_give_up_test, an_end_the_server_never_takes_is_booked_on_the_device_kept_over_read_backs_and_synced_next) {
    log_in();
    user().set_gold(100);
    hearts().set_info(3, 5, 0, 0);
    server_->set_answer("game_end_req", game_server_answer::cut_off());
    // A first three-star clear of stage level 5: 40 gold, and online the
    // server's heart.
    const auto& result = run_.settle(1234, 40);
    ASSERT_EQ(result.star_count(), 3u);
    ASSERT_TRUE(games().send_game_end(1, 5, 0, &result, 1, "", 30));
    EXPECT_EQ(user().gold(), 100) << "online the server books the gold";
    ASSERT_TRUE(run_until([&] { return !popups_.empty(); }));

    EXPECT_EQ(server_->received("game_end_req").size(), 3u);
    const auto sent = server_->received("game_end_req");
    EXPECT_EQ(sent[0].field("unique_str"), sent[2].field("unique_str")) << "one run, one upload id";
    EXPECT_EQ(popups_[0].text, "TXT_NETWORK_UNSTABLE {0} {1}");
    EXPECT_EQ(user().gold(), 140);
    EXPECT_EQ(hearts().heart(), 4u);
    EXPECT_EQ(run_.record().star(), 3u);
    EXPECT_EQ(run_.record().my_best_score(), 1234u);
    EXPECT_TRUE(logic::game::save_data::getInstance().sync_pending());
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_TRUE(server_->received("get_my_info_req").empty()) << "the refreshes would read a record without the run";

    // The server's answers lack the run: what it booked stays on top.
    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|100|0|0|0|undefined"));
    server_->queue_answer("update_heart_req", game_server_answer::enciphered("0|3|5|0|0"));
    logic::user::user_connect_manager::getInstance().send_my_info_req("undefined");
    logic::heart::heart_connector_manager::getInstance().send_update_heart_req();
    ASSERT_TRUE(pump([&] { return !server_->received("update_heart_req").empty(); }));
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(user().gold(), 140);
    EXPECT_EQ(hearts().heart(), 4u);

    // The next login's sync runs although the server counts more logins,
    // and uploads the device's records with the run in them.
    games().reset();
    server_->set_answer("login_count_get_req", game_server_answer::enciphered("0|99"));
    ASSERT_TRUE(games().send_sync_req());
    ASSERT_TRUE(pump([&] { return games().is_received_sync_ans_packet(); }));
    EXPECT_TRUE(server_->received("login_count_get_req").empty());
    ASSERT_EQ(server_->received("sync_user_req").size(), 1u);
    EXPECT_EQ(server_->received("sync_user_req")[0].field("gold"), "140");
    EXPECT_FALSE(logic::game::save_data::getInstance().sync_pending());
    // From then on the server's record holds the run.
    server_->queue_answer("get_my_info_req", game_server_answer::enciphered("0|140|0|0|0|undefined"));
    logic::user::user_connect_manager::getInstance().send_my_info_req("undefined");
    ASSERT_TRUE(pump([&] { return server_->received("get_my_info_req").size() == 2; }));
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(user().gold(), 140);
}

TEST_F(run_give_up_test, an_offline_run_whose_upload_is_given_up_has_booked_everything_already) {
    // Server use on, but no login: the run was booked as offline play.
    user().set_gold(100);
    server_->set_answer("game_end_req", game_server_answer::endless_body());
    const auto& result = run_.settle(1234, 40);
    ASSERT_TRUE(games().send_game_end(1, 5, 0, &result, 1, "", 30));
    EXPECT_EQ(user().gold(), 140);
    // The queue goes on once it has given the upload up.
    bool behind = false;
    logic::network::http_connect::getInstance().send("next_req", rt::http_form{},
                                                     [&](const std::vector<std::string>&) { behind = true; }, true);
    ASSERT_TRUE(run_until([&] { return behind; }));
    EXPECT_EQ(server_->received("game_end_req").size(), 3u);
    EXPECT_EQ(user().gold(), 140);
    EXPECT_TRUE(popups_.empty()) << "nothing was lost to tell of";
    EXPECT_FALSE(logic::game::save_data::getInstance().sync_pending());
}

}  // namespace
