// A run's start and end against a server that keeps failing: each is given
// up after three tries and the player told; a run's end is then kept and
// sent again with the same identity until the server answers, so that it
// pays once whether the server booked the lost tries or not.
#include <gtest/gtest.h>

#include "logic/EventIDManager.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/kept_run_ends.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_connector_manager.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "logic/network/http_connect.h"
#include "logic/Session.h"
#include "logic/session_fixture.h"
#include "logic/user/save_data.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "runtime/io/local_store.h"
#include "support/game/settled_run.h"
#include "support/game_server/player_answers.h"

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
    // A case's own record goes: the server answers from it no more (an
    // answer it is giving ends first), though the reads after a booked end
    // may still be on their way.
    void forget_players() {
        server_->set_handler({});
        server_->set_watcher({});
    }

    // What a killed process left in its store: the end of a three-star run
    // on stage 5 worth 40 gold, sent for in_uid.
    static void keep_end(const std::string& in_key, const std::string& in_uid) {
        rt::local_store::value fields = rt::local_store::value::array();
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"uid", in_uid}, {"world", "1"}, {"stage_lv", "5"}, {"stage_depth", "0"}, {"score", "1234"},
                 {"gold", "40"}, {"exp", "0"}, {"star", "3"}, {"dist", "0"}, {"is_arrived", "1"},
                 {"unique_str", in_key}, {"additional_info", ""}, {"duration", "30"}, {"db_idx", "7"}})
            fields.push_back({name, value});
        rt::local_store::value ends = logic::game::save_data::getInstance().unsent_run_ends();
        ends.push_back({{"fields", std::move(fields)}, {"gold", 40}, {"heart", 0}});
        ASSERT_TRUE(logic::game::save_data::getInstance().set_unsent_run_ends(std::move(ends)));
    }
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

// The server books the run, but its answers never arrive: the end is kept
// and sent again with the same identity, which the server books once. The
// device books nothing itself and takes no money or heart answer that may
// or may not hold the run until then; a while later, within the session and
// behind no popup, the end goes again, and once it is answered the device
// takes the server's money and hearts again. The next login sends it no more.
TEST_F(run_give_up_test, an_end_whose_answers_are_lost_goes_again_within_the_session_and_pays_once) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player runner;
    runner.uid = "u1";
    runner.progress.gold = "100";
    runner.progress.hearts.heart = 3;
    players.add_player(runner);
    // Each try reaches the server, which books it; the connection then drops.
    server_->set_watcher([&](const kolu_test::game_server_request& in_request) {
        if ("game_end_req" == in_request.packet) players.answer(in_request);
    });
    for (int tries = 0; tries < 3; ++tries) server_->queue_answer("game_end_req", game_server_answer::cut_off());
    int network_popups = 0;
    logic::network::http_connect::getInstance().set_network_error_popup([&](auto) { ++network_popups; }, [] {});
    log_in();
    user().set_gold(100);
    hearts().set_info(3, 5, 0, 0);
    const auto& result = run_.settle(1234, 40);
    ASSERT_EQ(result.star_count(), 3u);
    ASSERT_TRUE(games().send_game_end(1, 5, 0, &result, 1, "", 30));
    // Reads of the player's record and hearts wait behind the run's end.
    logic::user::user_connect_manager::getInstance().send_my_info_req("undefined");
    logic::heart::heart_connector_manager::getInstance().send_update_heart_req();
    ASSERT_TRUE(run_until([&] { return !popups_.empty(); }));
    EXPECT_EQ(popups_[0].text, "TXT_NETWORK_UNSTABLE {0} {1}");
    EXPECT_EQ("140", players.find("u1")->progress.gold) << "booked once";
    EXPECT_EQ(4, players.find("u1")->progress.hearts.heart) << "the first three stars' heart, once";
    EXPECT_TRUE(logic::game::game_connect_manager::has_unsent_run_end());

    // Those reads may or may not hold the run, so the device's gold and
    // hearts stay.
    ASSERT_TRUE(run_until([&] { return 1u == server_->received("update_heart_req").size(); }));
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(user().gold(), 100) << "the device books nothing of the server's";
    EXPECT_EQ(hearts().heart(), 3u);
    EXPECT_EQ(3u, server_->received("game_end_req").size());

    // A while later the end goes again by itself; answered, it settles, and
    // the server's record is taken again.
    ASSERT_TRUE(run_until([&] {
        return !logic::game::game_connect_manager::has_unsent_run_end() && 140 == user().gold() &&
               4u == hearts().heart();
    })) << server_->received("game_end_req").size() << " ends sent";
    const auto sent = server_->received("game_end_req");
    ASSERT_EQ(4u, sent.size());
    for (const auto& each : sent) EXPECT_EQ(sent[0].field("unique_str"), each.field("unique_str")) << "one run, one id";
    EXPECT_EQ("140", players.find("u1")->progress.gold) << "still booked once";
    EXPECT_EQ(1u, popups_.size()) << "told once; the later try stands behind no popup";
    EXPECT_EQ(0, network_popups);

    // The next login sends it no more; nothing was played without the
    // server, so nothing goes up over the record that booked it.
    games().reset();
    server_->queue_answer("login_count_get_req", game_server_answer::enciphered("0|0"));
    ASSERT_TRUE(games().send_sync_req());
    ASSERT_TRUE(pump([&] { return games().is_received_sync_ans_packet(); }));
    EXPECT_EQ(4u, server_->received("game_end_req").size());
    EXPECT_TRUE(server_->received("sync_changes_req").empty());
    EXPECT_EQ("140", players.find("u1")->progress.gold);
    logic::network::http_connect::getInstance().set_network_error_popup({}, {});
    forget_players();
}

// A server that fails the kept end at the head of a login: it is given up
// after a few tries as a run's end is, behind no popup, and the login goes
// on. Nothing was played without the server, so nothing goes up; the end
// stays kept, goes again a while later by itself and is booked once.
TEST_F(run_give_up_test, a_kept_end_the_server_keeps_failing_at_a_login_lets_the_login_go_on) {
    kolu_test::player_answers players{"1.0.0"};
    players.install(*server_);
    kolu_test::player_answers::player runner;
    runner.uid = "u1";
    runner.progress.gold = "100";
    players.add_player(runner);
    for (int tries = 0; tries < 3; ++tries) server_->queue_answer("game_end_req", game_server_answer::error(500));
    int network_popups = 0;
    logic::network::http_connect::getInstance().set_network_error_popup([&](auto) { ++network_popups; }, [] {});
    keep_end("run-7", "u1");
    user().set_gold(100);
    log_in();
    games().reset();
    ASSERT_TRUE(games().send_sync_req());
    ASSERT_TRUE(run_until([&] { return games().is_received_sync_ans_packet(); }));
    EXPECT_EQ(3u, server_->received("game_end_req").size()) << "bounded";
    EXPECT_EQ(0, network_popups);
    EXPECT_EQ(1u, server_->received("login_count_get_req").size()) << "the login went on";
    EXPECT_TRUE(server_->received("sync_changes_req").empty());
    EXPECT_EQ("100", players.find("u1")->progress.gold);
    EXPECT_TRUE(logic::game::game_connect_manager::has_unsent_run_end()) << "kept for a later try";
    // A while later it goes again by itself, and is booked once. The clock
    // stops once it went: on a loaded machine its answer may take longer
    // than the queue's silence time would allow a clock running on.
    for (int ms = 0; ms < logic::game::kept_run_ends::TRY_AGAIN_MS + 1000; ms += 100) loop_.step_ms(100);
    ASSERT_TRUE(pump([&] { return !logic::game::game_connect_manager::has_unsent_run_end(); }));
    EXPECT_EQ(4u, server_->received("game_end_req").size());
    EXPECT_EQ("140", players.find("u1")->progress.gold);
    EXPECT_EQ(140, user().gold());
    logic::network::http_connect::getInstance().set_network_error_popup({}, {});
    forget_players();
}

// A kill kept the end from every answer, the server having booked it or
// not: at the next login the stored end goes first, with its identity, and
// is booked once; nothing played without the server, nothing goes up.
TEST_F(run_give_up_test, an_end_a_kill_kept_from_its_answer_goes_first_at_the_next_login_and_pays_once) {
    for (const bool booked_before : {false, true}) {
        kolu_test::player_answers players{"1.0.0"};
        players.install(*server_);
        kolu_test::player_answers::player runner;
        runner.uid = "u1";
        runner.progress.gold = "100";
        players.add_player(runner);
        if (booked_before) {
            // The server booked the end before the kill took its answer.
            kolu_test::game_server_request booked;
            booked.packet = "game_end_req";
            booked.fields = {{"uid", "u1"}, {"gold", "40"}, {"unique_str", "run-7"}};
            ASSERT_TRUE(players.answer(booked));
            ASSERT_EQ("140", players.find("u1")->progress.gold);
        }
        // What the killed process left in its store.
        keep_end("run-7", "u1");
        user().set_gold(100);
        log_in();
        games().reset();
        const std::size_t asked = server_->received().size();
        ASSERT_TRUE(games().send_sync_req());
        ASSERT_TRUE(pump([&] { return games().is_received_sync_ans_packet(); }));
        ASSERT_LT(asked, server_->received().size());
        EXPECT_EQ("game_end_req", server_->received()[asked].packet) << "before the sync's decision";
        EXPECT_EQ("run-7", server_->received()[asked].field("unique_str"));
        EXPECT_FALSE(logic::game::game_connect_manager::has_unsent_run_end());
        EXPECT_TRUE(server_->received("sync_changes_req").empty()) << booked_before;
        EXPECT_EQ("140", players.find("u1")->progress.gold) << booked_before;
        EXPECT_EQ(140, user().gold());
        logic::Session::getInstance().reset();
        forget_players();
    }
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
}

}  // namespace
