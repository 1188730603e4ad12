/*
 * Drives the log singleton with a bus and a trace sink belonging to the test, and compares what a
 * call returns, what it raises on the bus and what it writes as a line. The fixture attaches both
 * before a test and detaches both after it, because the singleton outlives the fixture. Tests that
 * expect trace lines first build a game_settings with build_mode local; the records are raised
 * with or without it.
 */
#include "logic/log/log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "logic/log/log_connect_manager.h"
#include "runtime/device/device_log.h"
#include "support/game_settings.h"

namespace {

using logic::log::log;

// The bus with every analytics record it heard, and the trace lines written.
struct log_test : ::testing::Test {
    rt::event_dispatcher bus;
    std::vector<std::pair<std::string, rt::payload>> heard;
    std::vector<std::string> lines;
    std::vector<rt::subscription> subscriptions;
    rt::device_log::sink_fn previous_sink;

    void SetUp() override {
        // A record raised under a name outside this list would not reach heard, so a check that
        // heard is empty speaks for these five names.
        for (const char* name : {"event_tracker", "event_tracker_stage_clear", "event_tracker_money_acquisition",
                                 "event_tracker_money_consumption", "event_tracker_custom_event"})
            subscriptions.push_back(bus.add_listener(name, [this](rt::event& in_event) {
                heard.emplace_back(in_event.type, in_event.data["data"]);
            }));
        log::getInstance().set_bus(&bus);
        previous_sink = rt::device_log::set_sink([this](std::string_view in_line) { lines.emplace_back(in_line); });
    }
    void TearDown() override {
        // The bus is a member of the fixture and the sink captures this, so both must be unhooked
        // before the fixture is destroyed, or the next log call would reach a dead object.
        log::getInstance().set_bus(nullptr);
        rt::device_log::set_sink(previous_sink);
    }
};

TEST_F(log_test, traces_only_in_debug_builds_while_records_are_raised_in_every_build) {
    {
        // The inner scope ends these settings before the debug ones are made below.
        kolu_test::game_settings shipped;
        log::getInstance().print_trace("file_loader", "hello");
        EXPECT_TRUE(log::getInstance().check_gold("play_game", 100, 70, 3));
        EXPECT_TRUE(lines.empty());
        EXPECT_EQ(heard.size(), 1u);
    }
    kolu_test::game_settings debug(R"({"build_mode":"local"})");
    lines.clear();
    log::getInstance().print_trace("file_loader", "hello");
    EXPECT_EQ(lines, std::vector<std::string>{"[file_loader]hello"});
}

TEST_F(log_test, a_money_change_raises_one_record_of_its_direction) {
    kolu_test::game_settings debug(R"({"build_mode":"local"})");
    // The arguments are usage, old amount, new amount and level: 100 to 70 is a consumption of 30,
    // 5 to 15.7 an acquisition of 10.7. The record's name gives the direction, its amount the size
    // of the change.
    EXPECT_TRUE(log::getInstance().check_gold("play_game", 100, 70, 3));
    EXPECT_TRUE(log::getInstance().check_ruby("buy_ruby", 5, 15.7, 0));
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].first, "event_tracker_money_consumption");
    EXPECT_EQ(heard[0].second["usage"].as_text(), "play_game");
    EXPECT_EQ(heard[0].second["type"].as_text(), "1");
    EXPECT_EQ(heard[0].second["amount"].as_int(), 30);
    EXPECT_EQ(heard[0].second["level"].as_int(), 3);
    EXPECT_EQ(heard[1].first, "event_tracker_money_acquisition");
    EXPECT_EQ(heard[1].second["type"].as_text(), "0");
    EXPECT_EQ(heard[1].second["amount"].as_int(), 10);  // cut to a whole number
    // The level 0 passed to check_ruby is recorded as 9999.
    EXPECT_EQ(heard[1].second["level"].as_int(), 9999);
    EXPECT_EQ(lines, (std::vector<std::string>{"[log]money con : play_game, type : 1, amount : 30, lv : 3",
                                               "[log]money acq : buy_ruby, type : 0, amount : 10, lv : 9999"}));
}

TEST_F(log_test, no_usage_or_no_change_records_nothing) {
    // The first two are refused for their usage although the amounts differ, the third because 70
    // to 70 is no change.
    EXPECT_FALSE(log::getInstance().check_gold("undefined", 100, 70, 3));
    EXPECT_FALSE(log::getInstance().check_ruby("", 1, 9, 3));
    EXPECT_FALSE(log::getInstance().check_gold("play_game", 70, 70, 3));
    EXPECT_TRUE(heard.empty());
}

TEST_F(log_test, custom_events_and_stage_clears_carry_their_fields) {
    kolu_test::game_settings debug(R"({"build_mode":"local"})");
    for (int level : {0, -1}) EXPECT_TRUE(log::getInstance().custom_event("stage", "exp", "12", "", 2.5, level));
    // Where custom_event turns levels 0 and -1 into 9999, stage_clear refuses 0, so three records
    // are heard and not four.
    EXPECT_FALSE(log::getInstance().stage_clear(0));
    EXPECT_TRUE(log::getInstance().stage_clear(4));
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].second["level"].as_int(), 9999);
    EXPECT_EQ(heard[1].second["level"].as_int(), 9999);
    EXPECT_EQ(heard[0].second["param1"].as_text(), "12");
    EXPECT_DOUBLE_EQ(heard[0].second["value"].as_real(), 2.5);
    EXPECT_EQ(heard[2].first, "event_tracker_stage_clear");
    EXPECT_EQ(heard[2].second["level"].as_int(), 4);
    EXPECT_EQ(lines[0], "[log event]type : stage, code : exp, param1 : 12, param2 : , value : 2.5, lv : 9999");
}

TEST_F(log_test, the_tracker_needs_a_category_and_an_action) {
    EXPECT_FALSE(log::getInstance().tracker("", "gold"));
    EXPECT_FALSE(log::getInstance().tracker("buy", ""));
    EXPECT_TRUE(log::getInstance().tracker("buy", "gold"));
    ASSERT_EQ(heard.size(), 1u);
    // Label and value were left out of the call, so the record carries their defaults.
    EXPECT_EQ(heard[0].second["label"].as_text(), "");
    EXPECT_EQ(heard[0].second["value"].as_int(), -1);
}

TEST_F(log_test, without_a_bus_the_records_go_nowhere) {
    log::getInstance().set_bus(nullptr);
    // The result tells that the input was accepted, not that a listener heard it.
    EXPECT_TRUE(log::getInstance().stage_clear(2));
    EXPECT_TRUE(log::getInstance().custom_event("buy", "heart", "", "", 1, 2));
    EXPECT_TRUE(heard.empty());
    logic::log::log_connect_manager::getInstance().send_action("click kolu", "");
}

}  // namespace
