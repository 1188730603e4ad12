#include "logic/achievement_daily/achievement_daily_info_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/Session.h"
#include "logic/achievement/achievement_fixture.h"
#include "logic/achievement_daily/achievement_daily_entries.h"
#include "logic/achievement_daily/achievement_daily_enum.h"
#include "logic/achievement_daily/achievement_daily_manager.h"
#include "logic/achievement_daily/connect_manager.h"
#include "logic/achievement_daily/day_change.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/offline_changes.h"
#include "logic/game/save_data.h"
#include "logic/heart/heart_manager.h"
#include "logic/heart/save_data.h"
#include "runtime/core/clock.h"
#include "support/game_server/player_answers.h"

namespace {

using E = logic::achievement_daily::achievement_daily_enum;
using logic::achievement_daily::achievement_daily_manager;

class achievement_daily_test : public kolu_test::achievement_fixture {};

// The start counts before it is sent; a start without a heart counts nothing.
TEST_F(achievement_daily_test, game_starts_count_by_kind_and_a_refused_start_counts_nothing) {
    logic::heart::save_data::getInstance().load();
    logic::heart::heart_manager::getInstance().set_info_by_save_data(5, 5, 0);
    auto& starts = logic::game::game_connect_manager::getInstance();
    logic::game::run_stage stage{3, 0};
    logic::game::run_stage survival{-1, 0};
    ASSERT_TRUE(starts.send_game_start(&stage));
    ASSERT_TRUE(starts.send_game_start(&stage));
    ASSERT_TRUE(starts.send_game_start(&survival));
    EXPECT_EQ(2, day().get_current_value(E::TYPE_PLAY_STAGE));
    EXPECT_EQ(1, day().get_current_value(E::TYPE_PLAY_SURVIVAL));
    logic::heart::heart_manager::getInstance().set_info_by_save_data(0, 5, 0);
    EXPECT_FALSE(starts.send_game_start(&stage));
    EXPECT_EQ(2, day().get_current_value(E::TYPE_PLAY_STAGE));
}

TEST_F(achievement_daily_test, the_target_completes_counts_go_on_and_an_offline_take_pays_once) {
    for (int k = 0; k < 5; ++k) day().add_value(0, 21, 1);
    EXPECT_EQ(E::STATE_COMPLETE, day().get_info(0)->state());
    day().add_value(0, 21, 1);
    EXPECT_EQ(6, day().get_current_value(0));
    EXPECT_EQ(E::STATE_COMPLETE, day().get_info(0)->state());
    EXPECT_FALSE(day().add_value(0, 20, 1));
    EXPECT_EQ(1u, day().complete_and_not_receive_reward_count());
    std::vector<int> taken;
    auto sub = achievement_daily_manager::getInstance().on<achievement_daily_manager::take_reward_event>(
        [&taken](const auto& in_event) { taken.push_back(in_event.index); });
    ASSERT_TRUE(day().take_reward(0));
    EXPECT_EQ((std::vector<int>{0}), taken);
    EXPECT_EQ(E::STATE_DID_TAKE_REWARD, day().get_info(0)->state());
    EXPECT_EQ(0u, day().complete_and_not_receive_reward_count());
    ASSERT_EQ(1u, box().data().size());
    EXPECT_EQ(300u, box().data()[0].count());
    EXPECT_EQ((std::vector<unsigned>{36}), opened_kinds());
    EXPECT_FALSE(day().take_reward(0));
    EXPECT_EQ(1u, box().data().size());
    // Kept as stored.
    common_lib::owner::end_account();
    read_stores();
    EXPECT_EQ(E::STATE_DID_TAKE_REWARD, day().get_info(0)->state());
    EXPECT_EQ(6, day().get_current_value(0));
}

TEST_F(achievement_daily_test, the_servers_day_replaces_the_devices) {
    day().add_value(1, 20, 1);
    logic::achievement_daily::connect_manager::getInstance().on_get_ans({"0", "0", "5", "0", "1", "2", "1"});
    EXPECT_EQ(E::STATE_COMPLETE, day().get_info(0)->state());
    EXPECT_EQ(5, day().get_current_value(0));
    EXPECT_EQ(E::STATE_DID_TAKE_REWARD, day().get_info(1)->state());
    logic::achievement_daily::connect_manager::getInstance().on_get_ans({"0", "0", "3", "0"});
    EXPECT_EQ(E::STATE_DOING, day().get_info(0)->state());
    EXPECT_EQ(nullptr, day().get_info(1));
}

// The server's day is held to the table: rows of goals it does not know
// (a negative index among them) are dropped, however many; a negative
// value refuses the answer whole, which leaves the day and tells the player.
TEST_F(achievement_daily_test, the_servers_day_is_held_to_the_table_and_its_ranges) {
    auto& link = logic::achievement_daily::connect_manager::getInstance();
    std::vector<std::string> flood{"0", "-5", "2", "0"};
    for (int row = 0; row < 100000; ++row)
        for (const std::string& element : {std::to_string(1000 + row), std::string("4"), std::string("0")})
            flood.push_back(element);
    flood.insert(flood.end(), {"1", "2", "0"});
    link.on_get_ans(flood);
    ASSERT_EQ(1u, day().data().size()) << "only the table's goal is kept";
    EXPECT_EQ(2, day().get_current_value(1));
    EXPECT_TRUE(popups_.empty());
    common_lib::owner::end_account();
    read_stores();
    EXPECT_EQ(1u, day().data().size()) << "and stored";

    for (const std::vector<std::string>& hostile :
         {std::vector<std::string>{"0", "0", "-7", "0", "1", "1", "0"}, std::vector<std::string>{"0", "1", "2147483648", "0"}}) {
        popups_.clear();
        link.on_get_ans(hostile);
        ASSERT_EQ(1u, day().data().size()) << hostile[2];
        EXPECT_EQ(2, day().get_current_value(1)) << "the answer is refused whole";
        EXPECT_EQ(1u, popups_.size()) << "and the player told";
    }
}

// The milliseconds of now are kept (00:00:00.250).
TEST_F(achievement_daily_test, the_next_refresh_is_the_next_local_midnight) {
    loop_.time().set_wall_ms(rt::from_local(2026, 0, 31, 23, 59, 59, 250));
    auto& daily = achievement_daily_manager::getInstance();
    EXPECT_EQ(achievement_daily_manager::NO_TIME, daily.refresh_time());
    ASSERT_TRUE(daily.check_expire_time());
    EXPECT_EQ(rt::from_local(2026, 1, 1, 0, 0, 0, 250), daily.refresh_time());
    day().add_value(0, 21, 2);
    EXPECT_FALSE(daily.check_expire_time());
    loop_.time().set_wall_ms(rt::from_local(2026, 1, 1, 0, 0, 1));
    ASSERT_TRUE(daily.check_expire_time());
    EXPECT_TRUE(day().data().empty());
    // The time is stored with the day.
    common_lib::owner::end_account();
    read_stores();
    EXPECT_EQ(rt::from_local(2026, 1, 2, 0, 0, 0, 0), achievement_daily_manager::getInstance().refresh_time());
}

class achievement_daily_online_test : public kolu_test::achievement_fixture {
protected:
    void SetUp() override {
        achievement_fixture::SetUp();
        players_.install(*server_);
        players_.achievements().set_tables(TABLE, DAILY_TABLE);
        kolu_test::player_answers::player player;
        player.uid = "u1";
        player.nickname = "runner";
        players_.add_player(player);
        log_in("u1");
    }
    std::size_t count_of(const std::string& in_packet) const {
        std::size_t count = 0;
        for (const std::string& name : packets()) count += name == in_packet;
        return count;
    }
    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(achievement_daily_online_test, the_days_turn_sets_the_refresh_time_and_reloads_the_day) {
    players_.achievements().set_dailies("u1", {{0, {3, false}}});
    players_.achievements().set_day_turned(true);
    ASSERT_TRUE(achievement_daily_manager::getInstance().check_expire_time());
    ASSERT_TRUE(pump([this] { return 1 == count_of("achievement_daily_get_req"); }));
    loop_.step_ms(50);
    EXPECT_NE(achievement_daily_manager::NO_TIME, achievement_daily_manager::getInstance().refresh_time());
    EXPECT_TRUE(day().data().empty());
    // A day that has not turned still reloads and keeps the time.
    players_.achievements().set_dailies("u1", {{0, {3, false}}});
    achievement_daily_manager::getInstance().set_refresh_time(5);
    achievement_daily_manager::getInstance().check_expire_time();
    ASSERT_TRUE(pump([] { return 3 == day().get_current_value(0); }));
    EXPECT_EQ(5, achievement_daily_manager::getInstance().refresh_time());
}

// A day's goals stay in their day: progress made without the server on
// the day the server still counts adds to what another device made that
// day; progress of a day the server has left behind is not laid onto the
// new day's goals (a goal done and taken yesterday is not done today).
TEST_F(achievement_daily_online_test, offline_progress_adds_up_within_its_day_and_stays_out_of_the_next) {
    namespace day_change = logic::achievement_daily::day_change;
    logic::achievement_daily::achievement_daily_entries::install();
    logic::game::save_data::getInstance().load();
    achievement_daily_manager& days = achievement_daily_manager::getInstance();
    days.set_new_time();
    const std::string today = day_change::day_of(days.refresh_time());
    players_.achievements().set_goal_day(today);
    players_.achievements().set_dailies("u1", {{0, {1, false}}});
    const auto sync_offline_play = [&](int in_stage_plays) {
        logic::Session::getInstance().reset();
        logic::game::offline_changes::start_offline();
        for (int play = 0; play < in_stage_plays; ++play) day().add_value(0, 21, 1);
        log_in("u1");
        logic::game::offline_changes::take_change("u1");
        server_->queue_answer("login_count_get_req", kolu_test::game_server_answer::enciphered("0|1"));
        auto& batches = logic::game::game_connect_manager::getInstance();
        batches.reset();
        ASSERT_TRUE(batches.send_sync_req());
        ASSERT_TRUE(pump([&] { return batches.is_received_sync_ans_packet(); }));
    };

    // Today: the device played three stages, another device one.
    ASSERT_NO_FATAL_FAILURE(sync_offline_play(3));
    EXPECT_EQ(4, players_.achievements().dailies("u1").at(0).value) << "both devices' plays count";
    EXPECT_EQ(4, day().get_current_value(0)) << "read back";

    // The server's day turns while the device plays on offline on the old one.
    players_.achievements().set_goal_day("2099-01-01");
    players_.achievements().set_dailies("u1", {});
    ASSERT_NO_FATAL_FAILURE(sync_offline_play(2));
    EXPECT_TRUE(players_.achievements().dailies("u1").empty() ||
                0 == players_.achievements().dailies("u1").at(0).value)
        << "yesterday's plays are not today's";
}

// An offline change names the day its goals run on: within the day the
// counts gained (a reward taken marked), after a day turned without the
// server the new day's counts whole; goals without a day name nothing.
TEST_F(achievement_daily_test, an_offline_change_names_the_goal_day_and_what_was_gained_on_it) {
    namespace day_change = logic::achievement_daily::day_change;
    using json = day_change::json;
    achievement_daily_manager& days = achievement_daily_manager::getInstance();
    EXPECT_TRUE(day_change::diff(day_change::record(), day_change::record()).is_null()) << "no day yet";
    days.set_new_time();
    const std::string today = day_change::day_of(days.refresh_time());
    ASSERT_EQ(10u, today.size());
    day().load_from_server({{0, 2, 0}, {1, 5, 0}});
    const json baseline = day_change::record();
    EXPECT_EQ(today, baseline["day"]);
    for (int k = 0; k < 3; ++k) day().add_value(0, 21, 1);
    ASSERT_TRUE(day().take_reward(0));
    EXPECT_EQ(json::parse(R"({"day": ")" + today + R"(", "rows": {"0": [3.0, 1.0]}})"),
              day_change::diff(day_change::record(), baseline));
    EXPECT_EQ(0, day_change::record()["rows"]["1"][1]) << "only a reward taken counts as taken";

    // The next day, offline: the goals start afresh and what is played on
    // them is that day's whole.
    loop_.time().advance(24 * 60 * 60 * 1000);
    ASSERT_TRUE(days.check_expire_time());
    day().add_value(1, 20, 1);
    const json next = day_change::diff(day_change::record(), baseline);
    EXPECT_NE(today, next["day"]);
    EXPECT_EQ(json::parse(R"({"1": [1.0, null]})"), next["rows"]);
}

}  // namespace
