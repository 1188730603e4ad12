/*
 * Checks the friend lists, heart wait and request list of the shared friend_manager. The fixture
 * puts the loop on a stepped clock, so play_seconds decides how much time a test sees pass. The
 * wait is worked out from that clock, while request removals are watched through two events, one
 * of them sent by message_manager.
 */
#include "logic/friend/friend_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "logic/game/game_manager.h"
#include "logic/message/message_manager.h"
#include "runtime/core/loop.h"
#include "support/game_settings.h"

namespace {

using logic::friend_::friend_data;
using logic::friend_::friend_manager;

// Only uid, name and the blocked flag vary; the other arguments are the same for each friend here.
friend_data make_friend(const std::string& in_uid, const std::string& in_name, bool in_blocked = false) {
    return friend_data(in_uid, "", "", in_name, "", "", "", in_blocked, true);
}

struct friend_manager_test : ::testing::Test {
    void SetUp() override { logic::game::game_manager::getInstance().init_frame_calculator(); }
    // The game clock counts every measured frame time, however long.
    void play_seconds(double in_seconds) {
        // advance takes milliseconds, so 3600 seconds become 3,600,000; update_fps then measures
        // that step as one long frame.
        loop_.time().advance(in_seconds * 1000);
        logic::game::game_manager::getInstance().update_fps();
    }
    // Members initialise in declaration order and before SetUp, so the clock is reset before the
    // manager is fetched and the frame calculator starts.
    rt::loop& loop_ = rt::loop::reset(rt::clock::mode::stepped);
    kolu_test::game_settings settings_{R"({"build_mode":"local"})"};
    friend_manager& friends_ = friend_manager::getInstance();
};

TEST_F(friend_manager_test, a_friend_pushed_again_takes_new_names_and_keeps_its_stage_and_wait) {
    friends_.push_installed_user_data(make_friend("f1", "old"));
    ASSERT_TRUE(friends_.set_brief_info("f1", 12, 1, 3, 11, 0, 4500));
    ASSERT_TRUE(friends_.set_heart_cooltime("f1", 30));
    // The same uid updates the entry instead of adding one: the count stays 1, while level 12 and
    // the wait of 30 survive.
    friends_.push_installed_user_data(make_friend("f1", "new", true));
    ASSERT_EQ(1u, friends_.friends_count());
    const friend_data* f1 = friends_.get_friend("f1");
    EXPECT_EQ("new", f1->name());
    EXPECT_TRUE(f1->is_msg_blocked());
    EXPECT_EQ(12u, f1->stage_level());
    EXPECT_EQ(30, f1->heart_cooltime());

    // The installed friend is found before a contact of the same uid.
    friends_.push_not_installed_user_data(make_friend("f1", "contact"));
    EXPECT_EQ("new", friends_.get_friend("f1")->name());
    EXPECT_FALSE(friends_.set_msg_blocked("nobody", true));
    EXPECT_EQ(0, friends_.get_heart_cooltime("nobody"));
    EXPECT_TRUE(friends_.reset());
    EXPECT_EQ(0u, friends_.friends_count());
    EXPECT_EQ(nullptr, friends_.get_friend("f1"));
}

// The wait runs from the last heart answer on the game clock.
TEST_F(friend_manager_test, the_heart_wait_counts_down_a_day_from_the_heart_answer) {
    friends_.push_installed_user_data(make_friend("f1", "a"));
    friend_data* f1 = friends_.get_friend("f1");
    EXPECT_FALSE(friends_.calc_heart_enable(nullptr));
    const auto ready = friends_.calc_heart_enable(f1);
    ASSERT_TRUE(ready);
    EXPECT_EQ(0, ready->hour() + ready->min() + ready->sec());

    friends_.refresh_received_heart_packet_time();
    play_seconds(3600);
    // The value set is the seconds already waited when the answer came: 86400 - 3600 - 0 leaves
    // 82800, which is 23:00.
    friends_.set_heart_cooltime("f1", 0);
    const auto after_an_hour = friends_.calc_heart_enable(f1);
    EXPECT_EQ(23, after_an_hour->hour());
    EXPECT_EQ(0, after_an_hour->min());

    friends_.set_heart_cooltime("f1", 86400 - 3600 - 59);
    const auto almost = friends_.calc_heart_enable(f1);
    EXPECT_EQ(0, almost->hour());
    EXPECT_EQ(0, almost->min());
    EXPECT_EQ(59, almost->sec());
    // The 0.4 seconds left are cut to 0; the next case lies half a second past the day and stops
    // at 0 instead of going negative.
    friends_.set_heart_cooltime("f1", 86400 - 3600 - 0.4);
    EXPECT_EQ(0, friends_.calc_heart_enable(f1)->sec());
    friends_.set_heart_cooltime("f1", 86400.5 - 3600);
    EXPECT_EQ(0, friends_.calc_heart_enable(f1)->sec());
}

TEST_F(friend_manager_test, removing_a_request_takes_the_first_of_its_uid_and_recounts_the_badge) {
    std::vector<std::uint32_t> counts;
    int refreshes = 0;
    auto count_sub = logic::message::message_manager::getInstance().on<logic::message::message_manager::count_event>(
        [&counts](const auto& in_event) { counts.push_back(in_event.count); });
    auto refresh_sub = friends_.on<friend_manager::request_refresh_event>([&refreshes](const auto&) { ++refreshes; });
    EXPECT_FALSE(friends_.push_request_data(nullptr));
    const friend_manager::request twice("u9", "nine", 2);
    friends_.push_request_data(&twice);
    friends_.push_request_data(&twice);
    // Both pushes of the same request were kept, so one removal leaves one. The single count so
    // far shows that pushing sends none.
    friends_.remove_request_data("u9", true);
    EXPECT_EQ(1u, friends_.request_vec().size());
    EXPECT_EQ((std::vector<std::uint32_t>{1}), counts);
    friends_.remove_request_data("nobody", true);
    EXPECT_EQ(2, refreshes);
    EXPECT_EQ(1u, counts.back());
    // With false the new count of 0 is still sent, but no refresh is raised.
    friends_.remove_request_data("u9", false);
    EXPECT_EQ(2, refreshes);
    EXPECT_EQ(0u, counts.back());
}

}  // namespace
