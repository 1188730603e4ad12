/*
 * Starts and ends runs through the connect manager and watches what becomes of the heart count.
 * Without a login the device changes the count itself, inside the call. After log_in() the call
 * leaves the count alone, and it moves only once the server's answers have come in, so those cases
 * check it right after the call and again after pumping the loop. Cases that need a finished run
 * settle one first with chosen stars, now and before, since a heart is won only by reaching three
 * stars for the first time.
 */
#include <gtest/gtest.h>

#include "logic/game/game_connect_manager.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_fixture.h"
#include "logic/network/http_connect.h"
#include "logic/user/user_data.h"
#include "support/game/settled_run.h"

namespace {

using kolu_test::game_server_answer;
using kolu_test::game_server_hearts;
using logic::game::game_connect_manager;
using logic::game::run_stage;

// What a run's start and end do to the hearts, offline and against the
// stand-in server, which spends the start's heart itself.
class run_hearts_test : public kolu_test::heart_fixture {
protected:
    void SetUp() override {
        heart_fixture::SetUp();
        // The play count and the stored heart are read back from these two saves, so both are
        // loaded before a run starts.
        logic::game::save_data::getInstance().load();
        logic::heart::save_data::getInstance().load();
    }

    static game_connect_manager& games() { return game_connect_manager::getInstance(); }
    static std::uint32_t total_plays() { return logic::game::save_data::getInstance().total_play_count(); }

    // A run settled with those stars on a stage that had in_prev_stars.
    const logic::game::game_end_data& run_with_stars(std::uint32_t in_stars, std::uint32_t in_prev_stars) {
        // The earlier stars have to be on the stage before the run is settled on it. The score is
        // a multiple of the one-star score, so 3 asks for three times ONE_STAR_SCORE.
        kolu_test::settled_run::stage_setup stage;
        stage.prev_stars = in_prev_stars;
        run_.use_stage(stage);
        return run_.settle(in_stars * kolu_test::settled_run::ONE_STAR_SCORE);
    }

    kolu_test::settled_run run_;
};

TEST_F(run_hearts_test, without_a_heart_no_stage_starts_and_nothing_is_counted_or_sent) {
    hearts().set_info(0, 5, 0, 0);
    // Levels 1 and 21 cost no heart, yet with none left they are refused like the others.
    for (std::int32_t level : {2, 1, 21, -1}) {
        const run_stage stage{level, 0};
        EXPECT_FALSE(games().send_game_start(&stage)) << level;
    }
    log_in();
    const run_stage stage{2, 0};
    EXPECT_FALSE(games().send_game_start(&stage));
    // Covers all five refused starts, the four offline ones and the one after the login.
    EXPECT_EQ(total_plays(), 0u);
    EXPECT_EQ(logic::user::user_data::getInstance().play_stage_count_this_session(), 0);
    loop_.step_ms(100);
    EXPECT_TRUE(server_->received("game_start_req").empty());
}

TEST_F(run_hearts_test, an_offline_start_spends_one_heart_and_none_on_the_tutorial_stages) {
    // Hearts carry over from row to row, so hearts_after is a running total: 5, 5, 4, 3, 2.
    struct row {
        std::int32_t level;
        std::uint32_t hearts_after;
    };
    std::uint32_t plays = 0;
    for (const row& r : {row{1, 5}, row{21, 5}, row{2, 4}, row{-1, 3}, row{40, 2}}) {
        const run_stage stage{r.level, 0};
        EXPECT_TRUE(games().send_game_start(&stage)) << r.level;
        EXPECT_EQ(hearts().heart(), r.hearts_after) << r.level;
        // Free stages count as plays too, so the total grows by one in each row.
        EXPECT_EQ(total_plays(), ++plays);
    }
    EXPECT_EQ(stored()["heart"], 2);
}

TEST_F(run_hearts_test, an_online_start_leaves_the_heart_to_the_server_and_reads_its_record_back) {
    server_->keep_hearts(game_server_hearts{5, 5, 0, 0});
    log_in();
    // The first answer is lost: the start goes again and costs one heart.
    server_->queue_answer("game_start_req", game_server_answer::error());
    const run_stage stage{2, 0};
    ASSERT_TRUE(games().send_game_start(&stage));
    EXPECT_EQ(hearts().heart(), 5u) << "nothing is spent here";
    // Once the failure is taken in, its resend is the next timer.
    ASSERT_TRUE(pump([&] {
        // A negative due time means no timer is waiting. Stepping the clock before the failure is
        // taken in would move time on with no resend timer there to fire.
        const double due = loop_.next_timer_due_ms();
        return due >= 0 && due <= loop_.time().now_ms() + logic::network::http_connect::RESEND_DELAY_MS;
    }));
    loop_.step_ms(logic::network::http_connect::RESEND_DELAY_MS + 1);
    // Two requests went out, but the count drops from 5 to 4 and not to 3.
    ASSERT_TRUE(pump([&] { return 4u == hearts().heart(); }));
    EXPECT_EQ(server_->received("game_start_req").size(), 2u);
    EXPECT_EQ(server_->received("update_heart_req").size(), 1u);
    EXPECT_EQ(last_refresh()["time"].as_text(), "10:00");

    // The server spends none on a tutorial stage.
    refreshes_.clear();
    const run_stage tutorial{21, 0};
    ASSERT_TRUE(games().send_game_start(&tutorial));
    // The count is 4 before and after, so it cannot show that the answer came. The emptied refresh
    // list can.
    ASSERT_TRUE(pump([&] { return !refreshes_.empty(); }));
    EXPECT_EQ(server_->received("update_heart_req").size(), 2u);
    EXPECT_EQ(hearts().heart(), 4u);
}

TEST_F(run_hearts_test, offline_a_first_three_star_clear_gives_a_heart_beyond_the_slots) {
    struct row {
        std::int32_t level;
        std::uint32_t stars;
        std::uint32_t prev_stars;
        std::uint32_t hearts_after;
    };
    // Starting from 5, only the first and last rows add a heart, giving 6 and then 7. The second
    // row is refused one for its three earlier stars.
    for (const row& r : {row{7, 3, 1, 6},     // a first three-star clear
                         row{7, 3, 3, 6},     // already had three
                         row{8, 2, 0, 6},
                         row{21, 3, 0, 6},    // a tutorial stage
                         row{9, 3, 0, 7}}) {
        const auto& result = run_with_stars(r.stars, r.prev_stars);
        ASSERT_TRUE(games().send_game_end(1, r.level, 0, &result, 1, "", 30));
        EXPECT_EQ(hearts().heart(), r.hearts_after) << r.level << " " << r.stars << " " << r.prev_stars;
    }
}

TEST_F(run_hearts_test, online_a_run_adds_no_heart_here_and_its_answer_reads_the_record) {
    // The server holds 6 while the device shows 5, so a 6 on the device must have come from the
    // server.
    server_->keep_hearts(game_server_hearts{6, 5, 0, 0});
    log_in();
    const auto& result = run_with_stars(3, 0);
    ASSERT_TRUE(games().send_game_end(1, 7, 0, &result, 1, "", 30));
    EXPECT_EQ(hearts().heart(), 5u);
    // The answer brings the server's heart, and its record is read back.
    ASSERT_TRUE(pump([&] { return 6u == hearts().heart() && 1u == server_->received("update_heart_req").size(); }));
    // Further turns give a late second heart the chance to show up as 7.
    for (int turn = 0; turn < 20; ++turn) loop_.run_turn();
    EXPECT_EQ(hearts().heart(), 6u);
    EXPECT_EQ(server_->received("get_my_info_req").size(), 1u);
}

}  // namespace
