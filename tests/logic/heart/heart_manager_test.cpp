#include "logic/heart/heart_manager.h"

#include <gtest/gtest.h>

#include "logic/game/game_manager.h"
#include "logic/heart/heart_entries.h"
#include "logic/heart/heart_fixture.h"
#include "logic/user/user_data.h"

namespace logic::heart {
namespace {

class heart_manager_test : public kolu_test::heart_fixture {};

TEST(heart_time_text, minutes_and_seconds_with_hours_in_front_from_one_hour_days_counted_as_hours) {
    struct row {
        std::int64_t seconds;
        const char* text;
    };
    for (const row& r : {row{600, "10:00"}, row{59, "00:59"}, row{1, "00:01"}, row{0, ""}, row{-5, ""},
                         row{3600, "01:00:00"}, row{4080, "01:08:00"}, row{90061, "25:01:01"},
                         row{360000, "100:00:00"}})
        EXPECT_EQ(heart_manager::time_text(r.seconds), r.text) << r.seconds;
}

// Offline regeneration from the device clock, applied by the store's load
// as at start-up.
TEST_F(heart_manager_test, offline_regeneration_counts_whole_periods_and_drops_the_rest) {
    struct row {
        std::uint32_t hearts;
        double seconds_ago;
        std::uint32_t expected;
        const char* time;
        bool counting;
    };
    for (const row& r : {row{2, 1300, 4, "10:00", true},    // the 100 s left over are dropped
                         row{3, 250, 3, "05:50", true},
                         row{3, 1200, 5, "", false},        // full: no countdown
                         row{3, 5000, 5, "", false},        // never beyond the slots
                         row{0, 599, 0, "00:01", true},
                         row{3, -3480, 3, "10:00", true}}) {  // the clock set back an hour, 120 s after
        start_from(r.hearts, 5, r.seconds_ago);
        logic::heart::save_data::getInstance().save();
        ASSERT_TRUE(logic::heart::save_data::getInstance().load());
        EXPECT_EQ(hearts().heart(), r.expected) << r.hearts << " " << r.seconds_ago;
        EXPECT_EQ(last_refresh()["heart"].as_uint(), r.expected);
        EXPECT_EQ(last_refresh()["max_heart"].as_uint(), 5u);
        if (r.counting) {
            EXPECT_EQ(last_refresh()["time"].as_text(), r.time) << r.hearts << " " << r.seconds_ago;
        }
        EXPECT_EQ(last_refresh()["unlimited_time"].as_text(), "");
        EXPECT_EQ(hearts().is_timer_running(), r.counting);
        EXPECT_EQ(stored()["heart"], r.expected);
        if (!r.counting) {
            EXPECT_EQ(stored()["last_updated"], -1);
        }
    }
}

TEST_F(heart_manager_test, a_countdown_ticks_every_second_and_its_end_brings_the_next_heart) {
    start_from(5, 5, 0);
    ASSERT_TRUE(hearts().use_heart_local(7));
    EXPECT_EQ(hearts().heart(), 4u);
    EXPECT_EQ(last_refresh()["time"].as_text(), "10:00");
    refreshes_.clear();
    loop_.step_ms(1000, 1000);
    EXPECT_EQ(last_refresh()["time"].as_text(), "09:59");
    loop_.step_ms(598000, 1000);
    EXPECT_EQ(last_refresh()["time"].as_text(), "00:01");
    loop_.step_ms(1000, 1000);
    EXPECT_EQ(last_refresh()["time"].as_text(), "");
    EXPECT_EQ(hearts().heart(), 4u);
    // The 601st tick asks again; offline that regenerates the heart.
    loop_.step_ms(1000, 1000);
    EXPECT_EQ(hearts().heart(), 5u);
    EXPECT_FALSE(hearts().is_timer_running());
    EXPECT_EQ(stored()["heart"], 5);
    EXPECT_EQ(stored()["last_updated"], -1);
}

// The device clock moved forward (a day, an hour), a heart spent there, and
// the clock set back to the real time before the next start: no heart
// more, and the next one a whole period away, not the time gone back.
TEST_F(heart_manager_test, a_clock_set_back_after_a_spend_brings_no_heart_and_waits_one_period) {
    const double real = loop_.time().wall_ms();
    for (double forward_ms : {86400000.0, 3600000.0}) {
        SCOPED_TRACE(forward_ms);
        loop_.time().set_wall_ms(real);
        start_from(5, 5, 0);
        loop_.time().set_wall_ms(real + forward_ms);
        loop_.step_ms(2000, 1000);
        ASSERT_TRUE(hearts().use_heart_local(2));
        ASSERT_EQ(hearts().heart(), 4u);
        // Closed, the clock set back, started again.
        loop_.time().set_wall_ms(real + 2000);
        ASSERT_TRUE(logic::heart::save_data::getInstance().load());
        EXPECT_EQ(hearts().heart(), 4u);
        EXPECT_EQ(last_refresh()["time"].as_text(), "10:00");
        loop_.step_ms(601000, 1000);
        EXPECT_EQ(hearts().heart(), 5u) << "one period after the clock came back";
    }
}

// Set back while the countdown ticks, the countdown goes on as shown and
// its end brings the heart.
TEST_F(heart_manager_test, a_clock_set_back_during_a_countdown_keeps_the_countdown) {
    start_from(5, 5, 0);
    ASSERT_TRUE(hearts().use_heart_local(2));
    loop_.step_ms(300000, 1000);
    EXPECT_EQ(last_refresh()["time"].as_text(), "05:00");
    loop_.time().set_wall_ms(loop_.time().wall_ms() - 3600000);
    loop_.step_ms(1000, 1000);
    EXPECT_EQ(last_refresh()["time"].as_text(), "04:59");
    loop_.step_ms(300000, 1000);
    EXPECT_EQ(hearts().heart(), 5u);
    EXPECT_FALSE(hearts().is_timer_running());
}

TEST_F(heart_manager_test, spending_offline_takes_one_heart_and_none_on_the_tutorial_stages) {
    start_from(5, 5, 0);
    EXPECT_TRUE(hearts().use_heart_local(1));
    EXPECT_TRUE(hearts().use_heart_local(21));
    EXPECT_EQ(hearts().heart(), 5u);
    EXPECT_TRUE(hearts().use_heart_local(2));
    EXPECT_EQ(hearts().heart(), 4u);
    EXPECT_DOUBLE_EQ(hearts().last_updated(), static_cast<double>(static_cast<std::int64_t>(now())));
    // Spending again keeps the countdown that runs.
    loop_.step_ms(100000, 1000);
    EXPECT_TRUE(hearts().use_heart_local(2));
    EXPECT_EQ(hearts().heart(), 3u);
    EXPECT_EQ(last_refresh()["time"].as_text(), "08:20");

    start_from(0, 5, 10);
    EXPECT_FALSE(hearts().use_heart_local(2));
    EXPECT_TRUE(hearts().use_heart_local(21));
    EXPECT_EQ(hearts().heart(), 0u);
}

TEST_F(heart_manager_test, hearts_beyond_the_slots_stay_full_and_do_not_regenerate) {
    start_from(5, 5, 0);
    EXPECT_TRUE(hearts().add_heart_local(25, true));
    EXPECT_EQ(hearts().heart(), 30u);
    EXPECT_TRUE(hearts().use_heart_local(2));
    EXPECT_EQ(hearts().heart(), 29u);
    EXPECT_FALSE(hearts().is_timer_running());
    EXPECT_FALSE(hearts().set_heart_full_local());
    EXPECT_EQ(hearts().heart(), 29u);
    // Without the flag a gift stops at the slots.
    start_from(2, 5, 0);
    hearts().add_heart_local(10, false);
    EXPECT_EQ(hearts().heart(), 5u);
}

TEST_F(heart_manager_test, a_slot_is_added_with_full_hearts_up_to_eight_slots) {
    start_from(2, 5, 100);
    EXPECT_TRUE(hearts().add_slot_local());
    EXPECT_EQ(hearts().max_heart(), 6u);
    EXPECT_EQ(hearts().heart(), 6u);
    EXPECT_EQ(stored()["max_heart"], 6);
    start_from(3, 8, 100);
    EXPECT_FALSE(hearts().add_slot_local());
    EXPECT_EQ(hearts().max_heart(), 8u);
    EXPECT_EQ(hearts().heart(), 3u);
}

// A record that turned full (-1) and then got fewer hearts from elsewhere
// counts from now instead of from 1970.
TEST_F(heart_manager_test, a_record_without_a_regeneration_point_counts_from_now) {
    start_from(5, 5, 0);
    hearts().set_info(5, 5, 0, 0);
    ASSERT_DOUBLE_EQ(hearts().last_updated(), -1);
    hearts().set_info(3, 5, 0, 0);
    hearts().add_heart_local(1, true);
    EXPECT_EQ(hearts().heart(), 4u);
    EXPECT_EQ(last_refresh()["time"].as_text(), "10:00");
}

TEST_F(heart_manager_test, the_refill_notice_comes_twenty_minutes_after_the_hearts_are_full) {
    start_from(5, 5, 0);
    hearts().use_heart_local(2);
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0]["sec"].as_uint(), 1800u);
    EXPECT_EQ(notices_[0]["title"].as_text(), "TXT_MSG_TITLE {0} {1}");
    EXPECT_EQ(notices_[0]["msg"].as_text(), "TXT_MSG_HEART_FULL {0} {1}");

    start_from(3, 5, 350);
    notices_.clear();
    logic::heart::save_data::getInstance().save();
    logic::heart::save_data::getInstance().load();
    ASSERT_EQ(notices_.size(), 1u);
    EXPECT_EQ(notices_[0]["sec"].as_uint(), 2050u);

    // A full record schedules none and cancels the one there is.
    notices_.clear();
    cancels_.clear();
    hearts().add_heart_local(5, false);
    EXPECT_TRUE(notices_.empty());
    EXPECT_FALSE(cancels_.empty());

    // Push messages off: the notice is cancelled instead.
    logic::user::user_data::getInstance().set_is_enable_push(false);
    cancels_.clear();
    hearts().use_heart_local(2);
    EXPECT_TRUE(notices_.empty());
    EXPECT_EQ(cancels_.size(), 1u);
}

TEST_F(heart_manager_test, nothing_is_stored_before_the_store_was_read_once) {
    hearts().set_info(3, 5, 10, 0);
    EXPECT_TRUE(stored().is_null());
    EXPECT_FALSE(logic::heart::save_data::getInstance().save());
    // No store yet: the start values stay and later changes are stored.
    EXPECT_FALSE(logic::heart::save_data::getInstance().load());
    hearts().set_info(4, 5, 10, 0);
    EXPECT_EQ(stored()["heart"], 4);
}

TEST_F(heart_manager_test, a_stored_full_or_empty_regeneration_point_loads_as_now) {
    for (double point : {-1.0, 0.0}) {
        start_from(2, 5, 0);
        hearts().set_info_by_save_data(2, 5, static_cast<std::int64_t>(point));
        logic::heart::save_data::getInstance().save();
        // The game was closed for an hour.
        loop_.time().set_wall_ms(loop_.time().wall_ms() + 3600000);
        ASSERT_TRUE(logic::heart::save_data::getInstance().load());
        EXPECT_EQ(hearts().heart(), 2u) << point;
        EXPECT_EQ(last_refresh()["time"].as_text(), "10:00") << point;
    }
}

TEST_F(heart_manager_test, a_logout_leaves_a_new_players_full_record_stored) {
    heart_entries::install();
    start_from(2, 7, 100);
    hearts().set_info(2, 7, 100, 50);
    ASSERT_TRUE(hearts().is_using_unlimited());
    game::game_manager::getInstance().logout();
    EXPECT_EQ(hearts().heart(), 5u);
    EXPECT_EQ(hearts().max_heart(), 5u);
    EXPECT_FALSE(hearts().is_using_unlimited());
    EXPECT_FALSE(hearts().is_timer_running());
    EXPECT_EQ(stored()["heart"], 5);
    EXPECT_EQ(stored()["max_heart"], 5);
    EXPECT_EQ(stored()["last_updated"], -1);
}

}  // namespace
}  // namespace logic::heart
