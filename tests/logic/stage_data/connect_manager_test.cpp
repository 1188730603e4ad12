/*
 * Checks the stage requests and what their answers do to the device's records, the current stage
 * and the event bus. Requests name a stage by its level, while the records are kept by stage
 * index, so the world tables must be loaded first: level 2 is index 102, and level 5 is index 201.
 * Logged out, nothing is sent, and a bought stage is booked at once on the device. Logged in,
 * canned answers are queued before the requests and pump runs the loop until their effect shows.
 * The last test covers the results won offline that are kept for a player.
 */
#include "logic/stage_data/connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/EventIDManager.h"
#include "logic/game/game_enum.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_entries.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"

namespace {

using kolu_test::game_server_answer;
using logic::stage_data::connect_manager;
using logic::stage_data::stage_data_manager;
using logic::stage_data::info::stage_info_manager;

// The references point at singletons, so what a test writes to the records goes beyond the fixture
// object itself.
struct stage_packets_test : kolu_test::session_fixture {
    connect_manager& requests = connect_manager::getInstance();
    stage_data_manager& stages = stage_data_manager::getInstance();
    stage_info_manager& records = stage_info_manager::getInstance();

    void SetUp() override {
        session_fixture::SetUp();
        // Needed before make_current and before any answer that names a stage by level, since both
        // look the stage up in these tables.
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
    }

    // Takes the stage's index, not its level: 102 here is the stage the requests call level 2.
    void make_current(std::uint32_t in_stage_index) {
        stages.set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(in_stage_index));
    }
};

TEST_F(stage_packets_test, logged_out_a_bought_stage_is_booked_on_the_device) {
    std::vector<rt::payload> bought;
    rt::subscription buy_sub = catch_bus(logic::game::game_enum::EVENT_STAGE_BUY, bought);
    make_current(102);
    // The star won is also added to a world's total, so the world has to be chosen before the
    // purchase. The total is read beforehand because the check is on the difference of one.
    logic::world::world_manager::getInstance().set_current_world_info(0);
    const std::uint32_t world_stars = logic::world::info::world_info_manager::getInstance().get_data(0)->star();
    requests.send_stage_buy_req(1, 2, 0, 640);
    ASSERT_EQ(bought.size(), 1u) << "at once, as the server's yes";
    EXPECT_EQ(bought[0][connect_manager::KEY_SCORE].as_int(), 640);
    EXPECT_EQ(records.get_star(102), 1u);
    EXPECT_EQ(records.get_data(102)->best_score(), 640u);
    EXPECT_EQ(logic::world::info::world_info_manager::getInstance().get_data(0)->star(), world_stars + 1);
    // Runs the loop for a while so that a request wrongly put in a queue would have reached the
    // server before the count is checked.
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(server_->received_count(), 0u);
}

TEST_F(stage_packets_test, logged_out_the_stage_requests_send_nothing) {
    // A value other than 0, so that a request which cleared the count while logged out would be
    // noticed.
    stages.set_current_stage_play_count(2);
    requests.send_get_play_count_req(2, 0);
    requests.send_stage_buy_req(1, 2, 0, 100);
    requests.send_stage_help_req(1, 2, 0);
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(server_->received_count(), 0u);
    EXPECT_EQ(stages.current_stage_play_count(), 2);
}

TEST_F(stage_packets_test, the_brief_info_answer_takes_the_results_by_level_but_lowers_none) {
    int refreshes = 0;
    rt::subscription sub = stages.add_listener(stage_data_manager::EVENT_REFRESH_STAGE, [&](rt::event&) { ++refreshes; });
    log_in();
    // Results already on the device when the answer comes. The answer names stage 1 with zeros and
    // leaves stage 3 out, so both ways of losing a result are covered.
    records.get_data(101)->set_info(300, 3);
    records.get_data(103)->set_info(80, 1);
    // Stage 1 read back with no star and no score, stage 3 not at all.
    server_->queue_answer("get_stage_brief_info_req",
                          game_server_answer::enciphered("0|1|0|0|0|2|0|450|2|99|0|5|3|5|0|10|1"));
    // After its leading 0 the answer runs in groups of four, with the level first, the score third
    // and the stars fourth. The group 2, 0, 450, 2 gives stage 102 a score of 450 and 2 stars, and
    // 5, 0, 10, 1 gives stage 201 its single star. The group for level 99 does not stop the one
    // after it.
    requests.send_get_stage_brief_info_req();
    ASSERT_TRUE(pump([&] { return requests.is_received_stage_brief_info_packet(); }));
    EXPECT_EQ(records.get_star(101), 3u) << "the device's clear outlives a copy that lacks it";
    EXPECT_EQ(records.get_data(101)->best_score(), 300u);
    EXPECT_EQ(records.get_star(103), 1u);
    EXPECT_EQ(records.get_star(102), 2u);
    EXPECT_EQ(records.get_data(102)->best_score(), 450u);
    EXPECT_EQ(records.get_star(201), 1u);
    // One refresh for the whole answer, not one per stage.
    EXPECT_EQ(refreshes, 1);
    const auto sent = server_->received("get_stage_brief_info_req").at(0);
    EXPECT_EQ(sent.field("uid"), "u1");
    EXPECT_EQ(sent.field("db_idx"), "7");
    requests.reset();
    EXPECT_FALSE(requests.is_received_stage_brief_info_packet());
}

TEST_F(stage_packets_test, the_play_count_is_taken_only_for_the_current_stage) {
    log_in();
    make_current(102);
    // The answer repeats the stage before its count: level 2, then 4 plays. The repeated level is
    // what is compared with the current stage.
    server_->queue_answer("stage_play_count_get_req", game_server_answer::enciphered("0|2|0|4"));
    requests.send_get_play_count_req(2, 0);
    ASSERT_TRUE(pump([&] { return 4 == stages.current_stage_play_count(); }));
    EXPECT_EQ(server_->received("stage_play_count_get_req").at(0).field("stage_lv"), "2");

    server_->queue_answer("stage_play_count_get_req", game_server_answer::enciphered("0|3|0|9"));
    requests.send_get_play_count_req(3, 0);
    // An answer for level 3 while level 2 is current does not keep the old 4 but sets the count to
    // 0.
    ASSERT_TRUE(pump([&] { return 0 == stages.current_stage_play_count(); })) << "another stage's count";

    // A count that is negative or beyond the counts' ceiling is no count.
    for (const char* hostile : {"0|2|0|-1", "0|2|0|2147483648", "0|2|0|99999999999"}) {
        // Set to 6 in each round so that the 0 awaited below must come from this round's answer.
        // The wait also checks that the new request was received.
        stages.set_current_stage_play_count(6);
        const std::size_t asked = server_->received("stage_play_count_get_req").size();
        server_->queue_answer("stage_play_count_get_req", game_server_answer::enciphered(hostile));
        requests.send_get_play_count_req(2, 0);
        ASSERT_TRUE(pump([&] { return asked < server_->received("stage_play_count_get_req").size() &&
                                      0 == stages.current_stage_play_count(); }))
            << hostile;
    }
}

TEST_F(stage_packets_test, a_bought_stage_gets_its_star_and_score_and_a_refusal_shows_the_error) {
    std::vector<rt::payload> bought;
    std::vector<rt::payload> fails;
    rt::subscription buy_sub = catch_bus(logic::game::game_enum::EVENT_STAGE_BUY, bought);
    rt::subscription fail_sub = catch_bus(logic::EventIDManager::SHOW_FAIL_POPUP, fails);
    log_in();
    make_current(102);
    logic::world::world_manager::getInstance().set_current_world_info(0);
    const std::uint32_t world_stars = logic::world::info::world_info_manager::getInstance().get_data(0)->star();

    // The three requests take the queued answers in order: one too short, one refused with -2, and
    // one granted. Just the last may raise the purchase event, so the world gains one star, not
    // three.
    server_->queue_answer("stage_buy_req", game_server_answer::enciphered("0|1"));
    server_->queue_answer("stage_buy_req", game_server_answer::enciphered("0|-2|2|0|5"));
    server_->queue_answer("stage_buy_req", game_server_answer::enciphered("0|1|2|0|777"));
    requests.send_stage_buy_req(1, 2, 0, 100);
    requests.send_stage_buy_req(1, 2, 0, 100);
    requests.send_stage_buy_req(1, 2, 0, 100);
    ASSERT_TRUE(pump([&] { return !bought.empty(); }));
    EXPECT_EQ(fails.size(), 2u) << "a short answer is refused like the refusal";
    EXPECT_EQ(popups_.size(), 2u);
    EXPECT_EQ(bought.size(), 1u);
    // The score booked is the 777 from the answer, not the 100 sent with the request.
    EXPECT_EQ(bought[0][connect_manager::KEY_SCORE].as_int(), 777);
    EXPECT_EQ(records.get_star(102), 1u);
    EXPECT_EQ(records.get_data(102)->best_score(), 777u);
    EXPECT_EQ(logic::world::info::world_info_manager::getInstance().get_data(0)->star(), world_stars + 1);
    const auto sent = server_->received("stage_buy_req").at(0);
    EXPECT_EQ(sent.field("world"), "1");
    EXPECT_EQ(sent.field("score"), "100");
    // A granted purchase is followed by a request for the player's record, which can arrive after
    // the event and so needs its own wait.
    ASSERT_TRUE(pump([&] { return !server_->received("get_my_info_req").empty(); }));
    EXPECT_EQ(server_->received("get_my_info_req").at(0).field("usage"), "buy_stage");
}

TEST_F(stage_packets_test, stage_help_answers_true_or_false) {
    std::vector<rt::payload> helped;
    rt::subscription sub = catch_bus(logic::game::game_enum::EVENT_STAGE_HELP, helped);
    log_in();
    server_->queue_answer("stage_help_req", game_server_answer::enciphered("0|-1|2"));
    server_->queue_answer("stage_help_req", game_server_answer::enciphered("0|1|2"));
    // A short answer settles nothing and shows nothing, but the asker hears a no.
    server_->queue_answer("stage_help_req", game_server_answer::enciphered("0|1"));
    requests.send_stage_help_req(1, 2, 0);
    requests.send_stage_help_req(1, 2, 0);
    requests.send_stage_help_req(1, 2, 0);
    // Each request must bring one event whatever its answer, as the asker would otherwise wait for
    // ever. The order is that of the queued answers.
    ASSERT_TRUE(pump([&] { return 3 == helped.size(); }));
    EXPECT_FALSE(helped[0].as_bool());
    EXPECT_TRUE(helped[1].as_bool());
    EXPECT_FALSE(helped[2].as_bool());
    // Just the refusal with -1 shows a popup; the short answer reports false without one.
    EXPECT_EQ(popups_.size(), 1u);
}

// What the device won without the server goes up by stage level, as the
// server names the stages: a stage on no map has no name there.
TEST_F(stage_packets_test, an_offline_change_names_every_numbered_stage_won_by_its_level) {
    logic::stage_data::stage_data_entries::install();
    logic::game::save_data::getInstance().load();
    records.get_data(102)->set_info(200, 1);
    // Marks the point from which results count as won offline. Stage 102 already holds 200 points
    // and 1 star here, and must go up again only because it improves afterwards.
    logic::game::offline_changes::start_offline();
    records.get_data(101)->set_info(0, 1);    // cleared at score 0: its stars go up
    records.get_data(102)->set_info(500, 2);
    records.get_data(900)->set_info(300, 1);  // not on any map: no level to name it by
    // Asks for the record without writing a result to it. Stage 103 must not turn up in the
    // change.
    records.get_data(103);
    log_in();
    // Collects the results for this player, after which kept_for can find them under the same id.
    logic::game::offline_changes::take_change("u1");
    const auto kept = logic::game::offline_changes::kept_for("u1");
    ASSERT_EQ(1u, kept.size());
    // Keys are levels and values are score and stars, with null for the score of 0. Stage 102 goes
    // up with its full new values, 500 and 2, not with the gain of 300 and 1 since going offline.
    EXPECT_EQ(rt::json_value::parse(R"({"1": [null, 1.0], "2": [500.0, 2.0]})"), kept[0].change["stage"]);
}

}  // namespace
