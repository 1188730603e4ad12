/*
 * Checks what a run's start, its end and a revival send to the server and what they book on the
 * device. Offline, gold and bought items are booked inside the call; online they wait for the
 * server, and a read of the player's record follows. Requests go through a queue, so the cases
 * pump the loop until the expected ones have arrived and then compare their fields. A start or
 * revival made offline sends nothing, while a run's end is sent even then.
 */
#include <gtest/gtest.h>

#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/save_data.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/save_data.h"
#include "logic/user/save_data.h"
#include "logic/user/user_data.h"
#include "logic/session_fixture.h"
#include "support/game/settled_run.h"

namespace {

using kolu_test::game_server_answer;
using logic::game::game_connect_manager;
using logic::game::run_stage;
using logic::user::user_data;

// Gathers the revival results in the order they are told, so a case can compare the whole list at
// once.
class run_requests_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        session_fixture::SetUp();
        logic::user::save_data::getInstance().load();
        logic::game::save_data::getInstance().load();
        // The requests carry this id as their uid field.
        user().set_uid("u1");
        revival_sub_ = games().listen(game_connect_manager::EVENT_REVIVAL,
                                      [this](const rt::payload& in_record) { revivals_.push_back(in_record["result"].as_bool()); });
    }

    game_connect_manager& games() { return game_connect_manager::getInstance(); }
    user_data& user() { return user_data::getInstance(); }

    // Three stars, 40 gold, one point of experience.
    const logic::game::game_end_data& three_star_run() { return run_.settle(1234, 40); }

    kolu_test::settled_run run_;
    std::vector<bool> revivals_;
    // Declared last and so destroyed first: the listener is gone before the list it writes to.
    rt::subscription revival_sub_;
};

TEST_F(run_requests_test, a_start_counts_story_stages_only_and_sends_survival_as_level_9999) {
    // A missing stage is refused and not counted: the total further down is 2, from the survival
    // and the story start alone.
    EXPECT_FALSE(games().send_game_start(nullptr));
    log_in();
    const run_stage survival{-1, 0};
    const run_stage story{12, 3};
    EXPECT_TRUE(games().send_game_start(&survival));
    EXPECT_EQ(user().play_stage_count_this_session(), 0);
    EXPECT_TRUE(games().send_game_start(&story));
    EXPECT_EQ(user().play_stage_count_this_session(), 1);
    // The total takes in both runs, whereas the session's count above rose for the story stage
    // only.
    EXPECT_EQ(logic::game::save_data::getInstance().total_play_count(), 2u);
    ASSERT_TRUE(pump([&] { return server_->received("game_start_req").size() == 2; }));
    const auto starts = server_->received("game_start_req");
    EXPECT_EQ(starts[0].field("stage_lv"), "9999");
    const std::vector<std::pair<std::string, std::string>> fields{
        {"uid", "u1"}, {"stage_lv", "12"}, {"stage_depth", "3"}, {"db_idx", "7"}};
    // The list has no unique_str, because its value differs from start to start; it is checked on
    // its own below.
    EXPECT_EQ(starts[1].unkeyed_fields(), fields);
    EXPECT_FALSE(starts[1].field("unique_str").value_or("").empty()) << "one heart spent per key";
    EXPECT_NE(starts[0].field("unique_str"), starts[1].field("unique_str"));
}

TEST_F(run_requests_test, an_offline_start_is_booked_locally_and_sends_nothing) {
    const run_stage story{2, 0};
    EXPECT_TRUE(games().send_game_start(&story));
    // The play is counted although no request goes out.
    EXPECT_EQ(user().play_stage_count_this_session(), 1);
    loop_.step_ms(100);
    EXPECT_TRUE(server_->received("game_start_req").empty());
}

TEST_F(run_requests_test, an_offline_run_books_its_gold_and_is_still_handed_to_the_queue) {
    user().set_gold(100);
    const auto& result = three_star_run();
    // Without a result nothing is booked: the gold reaches 140 below, which is 100 plus the 40 of
    // the one accepted run.
    EXPECT_FALSE(games().send_game_end(1, 5, 2, nullptr, 1, "", 10));
    // Level -4 is sent as 9999 just as -1 is for a start, so the mapping is not tied to -1.
    EXPECT_TRUE(games().send_game_end(1, -4, 2, &result, 1, "3/4", 61));
    // Checked before the loop is pumped, so the gold was booked by the call itself and not by an
    // answer.
    EXPECT_EQ(user().gold(), 140);
    ASSERT_TRUE(pump([&] { return !server_->received("game_end_req").empty(); }));
    const auto end = server_->received("game_end_req")[0];
    std::vector<std::string> names;
    for (const auto& field : end.fields) names.push_back(field.first);
    const std::vector<std::string> order{"uid",  "world",      "stage_lv",   "stage_depth",     "score",
                                         "gold", "exp",        "star",       "dist",            "is_arrived",
                                         "unique_str", "additional_info", "duration", "db_idx"};
    // Compares the order of the fields as well as their names, so adding or moving one in the
    // request fails here.
    EXPECT_EQ(names, order);
    EXPECT_EQ(end.field("stage_lv"), "9999");
    EXPECT_EQ(end.field("score"), "1234");
    EXPECT_EQ(end.field("gold"), "40");
    EXPECT_EQ(end.field("exp"), "1");
    EXPECT_EQ(end.field("star"), "3");
    EXPECT_EQ(end.field("additional_info"), "3/4");
    EXPECT_FALSE(end.field("unique_str")->empty());
}

TEST_F(run_requests_test, an_online_run_leaves_gold_to_the_server_and_then_asks_for_the_money) {
    log_in();
    user().set_gold(100);
    const auto& result = three_star_run();
    EXPECT_TRUE(games().send_game_end(1, 5, 2, &result, 1, "", 61));
    // Still 100 and not 140: adding the run's 40 here as well would count it twice once the
    // server's figure is read.
    EXPECT_EQ(user().gold(), 100);
    ASSERT_TRUE(pump([&] { return !server_->received("get_my_info_req").empty(); }));
    EXPECT_EQ(server_->received("get_my_info_req")[0].field("usage"), "play_game");
}

TEST_F(run_requests_test, first_clears_need_stars_now_and_none_before) {
    // The first number is the stars held before and the second the stars won now. Going from 0 to
    // 1 is a first clear; 1 to 3 is not, as the stage was cleared already, and 0 to 0 clears
    // nothing.
    EXPECT_TRUE(games().check_stage_clear_first(0, 1, 3));
    EXPECT_FALSE(games().check_stage_clear_first(1, 3, 3));
    EXPECT_FALSE(games().check_stage_clear_first(0, 0, 3));
}

TEST_F(run_requests_test, an_offline_revival_is_applied_at_once_with_the_items_bought_along) {
    logic::item::save_data::getInstance().load();
    auto& items = logic::item::item_info_manager::getInstance();
    // Items 0, 9 and 7 are the thunder, the bridge and the firework. Their counts are noted first
    // so that the checks rest on the change alone.
    const auto thunders = items.get_count(0), bridges = items.get_count(9), fireworks = items.get_count(7);
    // The three flags ask for thunder, bridge and firework in that order, so here the first and
    // last counts rise by one and the bridge's stays.
    EXPECT_TRUE(games().send_revival_req(5, true, false, true, 10));
    // The result is told within the call, before the loop has turned.
    EXPECT_EQ(revivals_, std::vector<bool>{true});
    EXPECT_EQ(thunders + 1, items.get_count(0));
    EXPECT_EQ(bridges, items.get_count(9));
    EXPECT_EQ(fireworks + 1, items.get_count(7));
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), 0u);
}

TEST_F(run_requests_test, an_online_revival_follows_the_server_and_always_refreshes_the_money) {
    log_in();
    std::vector<rt::payload> logs;
    rt::subscription log_sub = catch_bus(logic::game::game_enum::EVENT_TRACKER_CUSTOM_EVENT, logs);
    // Queued answers are used in order, so the first purchase succeeds and the second is refused.
    // The 0|1|0 after ok follows the order of the item flags: only the bridge was bought.
    server_->queue_answer("revival2_req", game_server_answer::enciphered("0|ok|0|1|0|167"));
    server_->queue_answer("revival2_req", game_server_answer::enciphered("0|fail"));
    games().send_revival_req(5, false, true, false, 10);
    games().send_revival_req(5, false, true, false, 10);
    logic::item::save_data::getInstance().load();
    auto& items = logic::item::item_info_manager::getInstance();
    // Noted before the loop is pumped, so neither answer has been taken in yet.
    const auto thunders = items.get_count(0), bridges = items.get_count(9);
    ASSERT_TRUE(pump([&] { return revivals_.size() == 2; }));
    // The refusal is told to listeners as false, so whoever waits for a result gets one either
    // way.
    EXPECT_EQ(revivals_, (std::vector<bool>{true, false}));
    // The bridge bought along, then the goods the revival was sold as.
    ASSERT_EQ(logs.size(), 2u);
    for (const auto& record : logs) {
        EXPECT_EQ(record["type"].as_text(), "revival");
        EXPECT_EQ(record["code"].as_text(), "buy");
    }
    EXPECT_EQ(bridges + 1, items.get_count(9)) << "the server said the bridge was bought; the refusal adds nothing";
    EXPECT_EQ(thunders, items.get_count(0));
    // Two purchases but one popup, which belongs to the refused one.
    ASSERT_EQ(popups_.size(), 1u);
    EXPECT_EQ(popups_[0].text, "TXT_ERROR {0} {1}");
    // The unique_str is taken from the request itself, so the list pins its place among the fields
    // and not its value.
    const std::vector<std::pair<std::string, std::string>> fields{
        {"uid", "u1"},          {"goods_type", "5"}, {"need_thunder", "0"},       {"need_bridge", "1"},
        {"need_firework", "0"}, {"db_idx", "7"},     {"revival_only_cost", "10"},
        {"unique_str", server_->received("revival2_req")[0].field("unique_str").value_or("")}};
    EXPECT_EQ(server_->received("revival2_req")[0].fields, fields);
    EXPECT_NE(server_->received("revival2_req")[0].field("unique_str"), server_->received("revival2_req")[1].field("unique_str"))
        << "each purchase its own id";
    // Two reads for two purchases: the refused one asks for the money again as well.
    ASSERT_TRUE(pump([&] { return server_->received("get_my_info_req").size() == 2; }));
    EXPECT_EQ(server_->received("get_my_info_req")[0].field("usage"), "revival");
}

}  // namespace
