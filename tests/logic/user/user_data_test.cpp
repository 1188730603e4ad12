/*
 * Checks the user's values in memory and the signals their changes send. Local setters raise
 * events on user_data itself, while money reports and the message refresh travel over the game
 * bus. Amounts from the server take another path than the setters: they are not clamped, and they
 * are compared with the previous answer to report a gain or a loss. Reports reach the bus only
 * after the log has been given it, so those tests connect the two first.
 */
#include "logic/user/user_data.h"

#include <gtest/gtest.h>

#include "logic/game/game_enum.h"
#include "logic/log/log.h"
#include "logic/user/save_data.h"
#include "logic/session_fixture.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world_tables_fixture.h"

namespace {

using logic::user::user_data;

class user_data_test : public kolu_test::session_fixture {
protected:
    user_data& user() { return user_data::getInstance(); }
};

TEST_F(user_data_test, money_is_never_negative_and_each_change_raises_its_refresh_with_obj) {
    std::vector<std::string> raised;
    // Holds the four subscriptions until the end of the test, so the listeners outlive the loop
    // that adds them.
    std::vector<rt::subscription> subs;
    for (const char* name : {user_data::EVENT_REFRESH_GOLD, user_data::EVENT_REFRESH_RUBY, user_data::EVENT_REFRESH_TICKET,
                             user_data::EVENT_REFRESH_NAME})
        subs.push_back(user().add_listener(name, [&raised](rt::event& in_event) {
            EXPECT_TRUE(in_event.data.has("obj"));
            raised.push_back(in_event.type);
        }));
    // A negative amount becomes 0, which gold already was, and the refresh is raised all the same:
    // events follow the call, not a difference in value.
    user().set_gold(-5);
    user().set_ruby(-1);
    user().set_ticket(-1);
    user().set_name("n");
    EXPECT_EQ(user().gold(), 0);
    EXPECT_EQ(user().ruby(), 0);
    EXPECT_EQ(user().ticket(), 0);
    const std::vector<std::string> expected{"refresh_gold", "refresh_ruby", "refresh_ticket", "refresh_name"};
    EXPECT_EQ(raised, expected);
}

TEST_F(user_data_test, server_money_is_taken_as_it_comes_reported_after_the_first_time_and_refreshes_gold_then_ruby) {
    // Connects the log to the bus that the two catchers below listen on; without this no money
    // report would arrive there.
    logic::log::log::getInstance().set_bus(&logic::game::game_bus::getInstance());
    std::vector<rt::payload> gains, spends;
    auto gain_sub = catch_bus(logic::game::game_enum::EVENT_TRACKER_MONEY_ACQUISITION, gains);
    auto spend_sub = catch_bus(logic::game::game_enum::EVENT_TRACKER_MONEY_CONSUMPTION, spends);
    std::vector<std::string> raised;
    auto gold = user().listen(user_data::EVENT_REFRESH_GOLD, [&](const rt::payload&) { raised.push_back("gold"); });
    auto ruby = user().listen(user_data::EVENT_REFRESH_RUBY, [&](const rt::payload&) { raised.push_back("ruby"); });
    // The first answer only sets the starting point of 10 gold and 20 rubies. The second is
    // measured against it: 10 to -3 is one consumption, 20 to 40 one acquisition. The -3 is kept,
    // unlike in set_gold.
    user().load_from_server(10, 20, "undefined");
    user().load_from_server(-3, 40, "buy_gold");
    EXPECT_EQ(user().gold(), -3);
    EXPECT_EQ(user().ruby(), 40);
    const std::vector<std::string> expected{"gold", "ruby", "gold", "ruby"};
    EXPECT_EQ(raised, expected);
    // Only the second answer is a change: gold went down, rubies up.
    EXPECT_EQ(spends.size(), 1u);
    EXPECT_EQ(gains.size(), 1u);
}

TEST_F(user_data_test, money_reports_name_the_level_of_the_stage_being_played) {
    ASSERT_TRUE(kolu_test::load_world_tables(storage_ / "cache"));
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    stages.set_current_stage(logic::stage_data::local_data::getInstance().get_data_using_index(102));
    const std::int32_t level = stages.current_stage_lv();
    // A level above 1 makes the check below meaningful, since a report that simply named level 1
    // would then fail it.
    ASSERT_GT(level, 1);
    logic::log::log::getInstance().set_bus(&logic::game::game_bus::getInstance());
    std::vector<rt::payload> gains;
    auto gain_sub = catch_bus(logic::game::game_enum::EVENT_TRACKER_MONEY_ACQUISITION, gains);
    user().load_from_server(10, 20, "undefined");
    // Gold rises from 10 to 60 and rubies stay at 20, so exactly one gain is reported; an
    // unchanged amount reports nothing.
    user().load_from_server(60, 20, "play_game");
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0]["level"].as_int(), level);
}

TEST_F(user_data_test, the_profile_message_is_asked_for_once_and_its_setter_refreshes_the_bus) {
    std::vector<rt::payload> refreshed;
    auto sub = catch_bus(logic::game::game_enum::EVENT_REFRESH_USER_MSG, refreshed);
    server_->queue_answer("input_msg_get_req", kolu_test::game_server_answer::enciphered("0|hello"));
    // The first read sends the request and returns the empty text at once. The second comes while
    // the answer is still pending and must not send another, as the count of one at the end shows.
    EXPECT_EQ(user().input_msg(), "");
    EXPECT_EQ(user().input_msg(), "");
    ASSERT_TRUE(pump([&] { return !refreshed.empty(); }));
    EXPECT_EQ(user().input_msg(), "hello");
    EXPECT_EQ(server_->received("input_msg_get_req").size(), 1u);
}

TEST_F(user_data_test, generated_values_are_digits_of_the_given_length) {
    user().make_random_uid();
    user().make_random_name();
    EXPECT_EQ(user().uid().size(), 12u);
    EXPECT_EQ(user().uid().find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(user().name().rfind("Kolu", 0), 0u);
    // "Kolu" takes four of the twelve characters, which leaves eight generated ones.
    EXPECT_EQ(user().name().size(), 12u);
    EXPECT_TRUE(user().check_make_account() == false);
}

}  // namespace
