#include "logic/achievement/connect_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/achievement/achievement_fixture.h"
#include "logic/achievement/take_hold.h"
#include "logic/achievement_daily/achievement_daily_info_manager.h"
#include "support/game_server/held_packet.h"
#include "support/game_server/player_answers.h"

namespace {

using logic::achievement::connect_manager;

connect_manager& link() { return connect_manager::getInstance(); }

// Player u1 is known to the stand-in server, whose tables are the test's.
class achievement_online_test : public kolu_test::achievement_fixture {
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
    bool pump_packets(const std::string& in_packet, std::size_t in_count) {
        return pump([&] { return count_of(in_packet) >= in_count && !server_->received().empty(); });
    }

    kolu_test::player_answers players_{"1.0.0"};
};

TEST_F(achievement_online_test, the_servers_progress_replaces_the_devices) {
    progress().add_value(4, 9, 3);
    ASSERT_TRUE(pump([] { return 3 == progress().get_current_value(4); }));
    int refreshes = 0;
    auto sub = front().on<logic::achievement::achievement_manager::refresh_event>([&refreshes](const auto&) { ++refreshes; });
    link().on_get_ans({"0", "0", "2", "150", "3", "0", "40", "1", "9", "300"});
    EXPECT_EQ(1, refreshes);
    ASSERT_EQ(2u, progress().data().size());
    // Achievement 0 has no table row: no record of the player's.
    EXPECT_EQ(nullptr, progress().get_info(0));
    // A level past the row's last reads as all done.
    EXPECT_EQ(-1, progress().get_level(1));
    EXPECT_EQ(300, progress().get_current_value(1));
    EXPECT_EQ(0, progress().get_level(3));
    EXPECT_EQ(40, progress().get_current_value(3));
    EXPECT_TRUE(progress().get_info(3)->is_complete());
    EXPECT_EQ(nullptr, progress().get_info(4));
    // A value that is no number leaves it as it was; an empty answer empties it.
    link().on_get_ans({"0", "1", "x", "5"});
    EXPECT_EQ(2u, progress().data().size());
    link().on_get_ans({"0"});
    EXPECT_TRUE(progress().data().empty());
}

// The server's list is held to the table: rows of achievements it does not
// know are dropped, however many; a negative value or a level below "all
// done" refuses the answer whole.
TEST_F(achievement_online_test, the_servers_progress_is_held_to_the_table_and_its_ranges) {
    link().on_get_ans({"0", "3", "0", "40", "1", "-1", "300"});
    ASSERT_EQ(2u, progress().data().size());
    std::vector<std::string> flood{"0"};
    for (int row = 0; row < 100000; ++row)
        for (const std::string& element : {std::to_string(1000 + row), std::string("0"), std::string("5")})
            flood.push_back(element);
    flood.insert(flood.end(), {"4", "0", "7"});
    link().on_get_ans(flood);
    ASSERT_EQ(1u, progress().data().size()) << "only the table's achievement is kept";
    EXPECT_EQ(7, progress().get_current_value(4));

    for (const std::vector<std::string>& hostile :
         {std::vector<std::string>{"0", "4", "0", "-7", "3", "0", "40"}, std::vector<std::string>{"0", "4", "-2", "7"},
          std::vector<std::string>{"0", "4", "0", "2147483648"}}) {
        link().on_get_ans(hostile);
        ASSERT_EQ(1u, progress().data().size()) << hostile[3];
        EXPECT_EQ(7, progress().get_current_value(4)) << "the answer is refused whole";
    }
}

// Each increment is reported; the server's total replaces the local one.
TEST_F(achievement_online_test, increments_are_reported_and_the_total_comes_back) {
    players_.achievements().set_achievements("u1", {{1, {0, 40}}});
    progress().add_value(1, 1, 5);
    progress().add_value(1, 1, 7);
    ASSERT_TRUE(pump([] { return 52 == progress().get_current_value(1); }));
    EXPECT_EQ(2u, count_of("achievement_update_req"));
    EXPECT_EQ(52, players_.achievements().achievements("u1")[1].value);
    link().on_update_ans({"0", "0", "999", "1"});
    EXPECT_EQ(52, progress().get_current_value(1));
}

// The server pays into the box; the device moves the level on the answer.
TEST_F(achievement_online_test, a_take_is_paid_by_the_server_and_applied_on_its_answer) {
    players_.achievements().set_achievements("u1", {{1, {0, 100}}});
    progress().set_value(1, 100, false);
    ASSERT_TRUE(progress().take_reward(1));
    EXPECT_EQ(0, progress().get_level(1));
    ASSERT_TRUE(pump([] { return 1 == progress().get_level(1); }));
    EXPECT_EQ(2u, players_.find("u1")->mailbox.messages.size());
    // The box is fetched again and holds both gifts.
    ASSERT_TRUE(pump([] { return 2u == box().data().size(); }));
    // A refused take leaves the entry complete and says so.
    progress().set_value(1, 400, false);
    const std::size_t before = popups_.size();
    link().on_take_ans({"0", "0", "-1", "-1", "-1", "-1", "1"});
    EXPECT_EQ(before + 1, popups_.size());
    EXPECT_TRUE(progress().get_info(1)->is_complete());
    EXPECT_EQ(1, progress().get_level(1));
}

// One take in flight for both tabs: a second tap sends nothing until the
// answer comes.
TEST_F(achievement_online_test, a_take_in_flight_holds_every_take_until_its_answer) {
    players_.achievements().set_achievements("u1", {{1, {0, 400}}});
    progress().set_value(1, 400, false);
    auto& daily = logic::achievement_daily::achievement_daily_info_manager::getInstance();
    daily.set_value(0, 5);
    ASSERT_TRUE(progress().take_reward(1));
    EXPECT_FALSE(progress().take_reward(1)) << "the double tap";
    EXPECT_FALSE(daily.take_reward(0)) << "the other tab";
    ASSERT_TRUE(pump([] { return 1 == progress().get_level(1); }));
    EXPECT_FALSE(logic::achievement::take_hold::getInstance().is_held());
    EXPECT_EQ(1u, count_of("achievement_take_req"));
    ASSERT_TRUE(progress().take_reward(1)) << "the last level, once the answer came";
    ASSERT_TRUE(pump([] { return -1 == progress().get_level(1); }));
    EXPECT_EQ(2u, count_of("achievement_take_req"));
}

// An answer that never comes: the time-out lets the player go on, with the
// error popup.
TEST_F(achievement_online_test, a_take_without_an_answer_times_out_with_the_error_popup) {
    kolu_test::hold_answers_to(*server_, players_, "achievement_take_req");
    players_.achievements().set_achievements("u1", {{1, {0, 400}}});
    progress().set_value(1, 400, false);
    auto& hold = logic::achievement::take_hold::getInstance();
    ASSERT_TRUE(progress().take_reward(1));
    ASSERT_TRUE(pump([this] { return 1 == count_of("achievement_take_req"); }));
    const std::size_t before = popups_.size();
    loop_.step_ms(logic::achievement::take_hold::TIME_OUT_MS - 1);
    EXPECT_TRUE(hold.is_held());
    loop_.step_ms(2);
    EXPECT_FALSE(hold.is_held());
    EXPECT_EQ(before + 1, popups_.size());
    EXPECT_EQ(0, progress().get_level(1));
    ASSERT_TRUE(progress().take_reward(1)) << "taps work again";
    EXPECT_TRUE(hold.is_held());
}

// An offline change names each achievement's level reached ("all done"
// past every level) and its value; one never begun names nothing.
TEST_F(achievement_online_test, an_offline_change_names_the_level_reached_and_the_value) {
    progress().load_from_server({{1, 1, 500}, {3, -1, 900}, {4, 0, 0}});
    EXPECT_EQ((logic::game::record_merge::table{{1, {1, 500}}, {3, {1.0e9, 900}}}), link().progress());
    // "All done" goes to the server as its own -1.
    EXPECT_EQ(logic::game::record_merge::json::parse(R"({"1": [2, 50], "3": [-1, null]})"),
              link().by_level(logic::game::record_merge::json::parse(R"({"1": [2, 50], "3": [1.0e9, null]})")));
}

}  // namespace
