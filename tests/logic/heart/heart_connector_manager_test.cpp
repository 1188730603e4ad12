#include "logic/heart/heart_connector_manager.h"

#include <gtest/gtest.h>

#include <iterator>

#include "logic/game/game_connect_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_entries.h"
#include "logic/heart/heart_fixture.h"
#include "logic/user/player_request.h"

namespace logic::heart {
namespace {

using kolu_test::game_server_answer;
using kolu_test::game_server_hearts;

class heart_connector_manager_test : public kolu_test::heart_fixture {
protected:
    void SetUp() override {
        heart_fixture::SetUp();
        heart_entries::install();
        // Changes are written only after the store has been read once; without this load stored()
        // would stay null.
        save_data::getInstance().load();
    }

    static heart_connector_manager& requests() { return heart_connector_manager::getInstance(); }
    std::size_t updates() const { return server_->received("update_heart_req").size(); }

    // Waits until every request queued so far has been answered, twice
    // over, so that whatever those answers queued has been answered too.
    void settle() {
        for (int round = 0; round < 2; ++round) {
            bool answered = false;
            user::player_request::send("sentinel_req", user::player_request::fields(),
                                       [&answered](const std::vector<std::string>&) { answered = true; });
            ASSERT_TRUE(pump([&] { return answered; }));
        }
    }
};

TEST_F(heart_connector_manager_test, the_players_data_batch_takes_the_servers_record_and_closes_on_its_answer) {
    server_->keep_hearts(game_server_hearts{3, 5, 100, 0});
    log_in();
    auto& batches = game::game_connect_manager::getInstance();
    ASSERT_TRUE(batches.send_basic_info_req());
    ASSERT_TRUE(pump([&] { return batches.is_received_basic_info_packet(); }));
    EXPECT_EQ(hearts().heart(), 3u);
    EXPECT_EQ(hearts().max_heart(), 5u);
    // A refill takes 600 seconds and 100 have passed, so 500 are left: 08:20.
    EXPECT_EQ(last_refresh()["time"].as_text(), "08:20");
    EXPECT_EQ(stored()["heart"], 3);
    const std::vector<std::pair<std::string, std::string>> fields{{"uid", "u1"}, {"db_idx", "7"}};
    EXPECT_EQ(server_->received("update_heart_req")[0].fields, fields);
}

TEST_F(heart_connector_manager_test, an_answer_that_is_not_four_numbers_in_range_leaves_the_record_alone) {
    log_in();
    hearts().set_info(2, 5, 0, 0);
    // Short, no number, a negative or absurd count, more slots than a
    // purchase reaches, a refill time before the last refill.
    const char* hostile[] = {"0|3",          "0|3|5|x|0",  "0|-1|5|0|0", "0",
                             "",             "0|4294967295|5|0|0", "0|2147483648|5|0|0",
                             "0|3|9|0|0",    "0|3|-5|0|0", "0|3|5|-30|0", "0|3|5|0|4294967295"};
    for (const char* text : hostile) server_->queue_answer("update_heart_req", game_server_answer::enciphered(text));
    server_->queue_answer("update_heart_req", game_server_answer::enciphered("0|4|6|0|0"));
    // Drops what the setup raised, so the count at the end covers the answers alone.
    refreshes_.clear();
    // The bound is inclusive: eleven bad answers and the good one need twelve requests.
    for (std::size_t i = 0; i <= std::size(hostile); ++i) requests().send_update_heart_req();
    ASSERT_TRUE(pump([&] { return 4u == hearts().heart(); }));
    // Only the last answer changed anything.
    EXPECT_EQ(hearts().max_heart(), 6u);
    EXPECT_EQ(refreshes_.size(), 1u);
}

TEST_F(heart_connector_manager_test, a_stale_record_is_asked_for_again_once_in_a_row) {
    log_in();
    // 700 seconds since the last refill is past the 600 second period with only 2 of 5 slots
    // filled, so a heart was already due and the record is stale. The first request and its repeat
    // use up two of these answers; the third is left for the next request.
    for (int i = 0; i < 3; ++i)
        server_->queue_answer("update_heart_req", game_server_answer::enciphered("0|2|5|700|0"));
    server_->keep_hearts(game_server_hearts{2, 5, 100, 0});
    refreshes_.clear();
    requests().send_update_heart_req();
    ASSERT_TRUE(pump([&] { return 2u == updates(); }));
    // The pump stops once the second request arrives, perhaps before its answer is handled.
    // Settling gives an unwanted third request time to show.
    settle();
    EXPECT_EQ(updates(), 2u);
    EXPECT_EQ(hearts().heart(), 2u);
    EXPECT_FALSE(hearts().is_timer_running());
    EXPECT_TRUE(refreshes_.empty());

    // The next reason to ask finds a current record after one more stale one.
    requests().send_update_heart_req();
    ASSERT_TRUE(pump([&] { return hearts().is_timer_running(); }));
    // Two requests from before, one that meets the third stale answer, and its repeat, which gets
    // the standing record.
    EXPECT_EQ(updates(), 4u);
    EXPECT_EQ(last_refresh()["time"].as_text(), "08:20");
}

TEST_F(heart_connector_manager_test, an_unlimited_period_counts_down_unstored_and_its_end_asks_again) {
    log_in();
    hearts().set_info(2, 5, 0, 0);
    server_->queue_answer("update_heart_req", game_server_answer::enciphered("0|3|5|0|1"));
    server_->keep_hearts(game_server_hearts{4, 5, 30, 0});
    requests().send_update_heart_req();
    ASSERT_TRUE(pump([] { return hearts().is_using_unlimited(); }));
    EXPECT_EQ(last_refresh()["unlimited_time"].as_text(), "00:01");
    EXPECT_EQ(stored()["heart"], 2) << "the period is not stored";
    EXPECT_EQ(cancels_.size(), 1u) << "no refill notice during the period";
    // This tick brings the one second down to 0, shown as empty text, but the period still holds
    // and nothing is asked. The next tick ends it and sends the request.
    loop_.step_ms(1000, 1000);
    EXPECT_EQ(last_refresh()["unlimited_time"].as_text(), "");
    EXPECT_EQ(updates(), 1u);
    loop_.step_ms(1000, 1000);
    EXPECT_FALSE(hearts().is_using_unlimited());
    ASSERT_TRUE(pump([] { return 4u == hearts().heart(); }));
    EXPECT_EQ(updates(), 2u);
    EXPECT_EQ(last_refresh()["time"].as_text(), "09:30");
}

TEST_F(heart_connector_manager_test, offline_the_record_is_worked_out_here_and_nothing_is_sent) {
    // 600 seconds is exactly one period, so 2 hearts become 3 within the send call itself, with no
    // pumping.
    hearts().set_info_by_save_data(2, 5, static_cast<std::int64_t>(now()) - 600);
    requests().send_update_heart_req();
    EXPECT_EQ(hearts().heart(), 3u);
    // Gives a request sent by mistake time to reach the server before the count is read.
    loop_.step_ms(100);
    EXPECT_EQ(server_->received_count(), 0u);
}

}  // namespace
}  // namespace logic::heart
