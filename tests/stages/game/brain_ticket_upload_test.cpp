// The tickets a run picked up go with its upload: online as
// "ticket_add_req" after the game end, whose total replaces the count;
// offline straight onto the count; none for a run that found none.
#include <gtest/gtest.h>

#include <algorithm>

#include "logic/session_fixture.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_manager.h"
#include "logic/world_tables_fixture.h"
#include "stages/game/brain.h"
#include "stages/game/game_data.h"
#include "support/game/settled_run.h"

namespace {

using kolu_test::game_server_answer;
using kolu_test::settled_run;

// Runs the upload against the test server, with world 0 chosen. A test is offline unless it calls
// log_in, and that alone decides which way the tickets go.
class brain_ticket_upload_test : public kolu_test::session_fixture {
protected:
    void SetUp() override {
        // The base set-up goes first because the tables are loaded from storage_, which belongs to
        // it; TearDown ends with the base for the same reason.
        session_fixture::SetUp();
        ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
        logic::world::world_manager::getInstance().set_current_world_info(0);
    }
    void TearDown() override {
        logic::stage_data::info::stage_info_manager::getInstance().reset(false);
        logic::world::world_manager::getInstance().set_current_world_info(-1);
        session_fixture::TearDown();
    }
    // Stage 2's run settled with in_tickets picked up, then uploaded.
    bool upload_with(std::int32_t in_tickets) {
        settled_run::stage_setup setup;
        setup.index = 102;
        setup.level = 2;
        settled_run run(*controller_.game_data(), setup);
        run.settle(settled_run::TWO_STAR_SCORE, 12, 0);
        controller_.game_data()->set_earn_ticket(in_tickets);
        return controller_.update_data_after_game_end();
    }
    static logic::user::user_data& user() { return logic::user::user_data::getInstance(); }

    stages::game::brain controller_;
};

TEST_F(brain_ticket_upload_test, online_the_runs_tickets_follow_the_game_end_and_the_total_comes_back) {
    log_in();
    user().set_ticket(4);
    // Queued before the upload so that it is ready when the request comes. The 7 after the bar is
    // the total that the pump below waits for.
    server_->queue_answer("ticket_add_req", game_server_answer::enciphered("0|7"));
    ASSERT_TRUE(upload_with(3));
    ASSERT_TRUE(pump([] { return 7 == logic::user::user_data::getInstance().ticket(); }));
    const auto adds = server_->received("ticket_add_req");
    ASSERT_EQ(1u, adds.size());
    EXPECT_EQ("3", adds[0].field("ticket").value_or(""));
    const auto order = packets();
    // A name that was not sent is found at the end of the list, so a missing game end fails this
    // check too.
    EXPECT_LT(std::find(order.begin(), order.end(), "game_end_req"), std::find(order.begin(), order.end(), "ticket_add_req"));

    ASSERT_TRUE(upload_with(0));
    ASSERT_TRUE(pump([&] { return 2u == server_->received("game_end_req").size(); }));
    // That a packet is not sent cannot be waited for, so the loop gets 20 more turns in which a
    // late one would show.
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(1u, server_->received("ticket_add_req").size()) << "a run without tickets sends none";
}

TEST_F(brain_ticket_upload_test, offline_the_runs_tickets_are_added_on_the_device) {
    user().set_ticket(4);
    // No pump is needed here: 4 + 3 = 7 is already in place when the call returns.
    ASSERT_TRUE(upload_with(3));
    EXPECT_EQ(7, user().ticket());
    EXPECT_TRUE(server_->received("ticket_add_req").empty());
}

}  // namespace
