/*
 * Follows an achievement's running total through counting, level changes, alarm marks and storage,
 * all without a login. Counts and takes go in through progress(); front() then shows the alarms
 * and raises the take event, and box() holds the gifts. Most cases use achievement 1, whose
 * targets are 100 and 300, so its values are easy to follow by hand.
 */
#include "logic/achievement/achievement_info_manager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common_lib/owner/owners.h"
#include "logic/achievement/achievement_enum.h"
#include "logic/achievement/local_data.h"
#include "logic/achievement/achievement_fixture.h"
#include "logic/user/user_data.h"

namespace {

using logic::achievement::achievement_enum;

class achievement_progress_test : public kolu_test::achievement_fixture {};

TEST_F(achievement_progress_test, a_group_without_a_target_is_no_level_and_the_next_closes_up) {
    const auto* row = logic::achievement::local_data::getInstance().get_data_using_index(1);
    ASSERT_NE(nullptr, row);
    // The row has three groups, but the second has a target of 0. It is skipped, so the third
    // group becomes level 1 with its target of 300.
    ASSERT_EQ(2u, row->detail_vec_length());
    EXPECT_EQ(300, row->get_detail_data(1)->condition_value());
    EXPECT_EQ(2u, row->get_detail_data(0)->reward_vec().size());
    EXPECT_EQ(nullptr, row->get_detail_data(-1));
    EXPECT_EQ(nullptr, row->get_detail_data(2));
    // A reward of a negative type is left out of its level.
    EXPECT_TRUE(logic::achievement::local_data::getInstance().get_detail_data_using_index(7, 0)->reward_vec().empty());
}

// One running total against cumulative targets: a take may leave the next
// level complete at once, and the last take ends at -1, complete.
TEST_F(achievement_progress_test, targets_are_cumulative_and_takes_walk_the_levels) {
    // An amount of 0 and a negative index are both refused.
    EXPECT_FALSE(progress().add_value(1, 1, 0));
    EXPECT_FALSE(progress().add_value(-1, 1, 5));
    ASSERT_TRUE(progress().add_value(1, 1, 350));
    const auto* entry = progress().get_info(1);
    // This pointer is read again after both takes, so a take has to change the entry in place
    // rather than replace it.
    ASSERT_NE(nullptr, entry);
    EXPECT_TRUE(entry->is_complete());
    EXPECT_EQ(1u, progress().complete_and_not_receive_reward_count());
    ASSERT_TRUE(progress().take_reward(1));
    EXPECT_EQ(1, entry->level());
    EXPECT_TRUE(entry->is_complete());
    ASSERT_TRUE(progress().take_reward(1));
    EXPECT_EQ(achievement_enum::LEVEL_COMPLETE_ALL, entry->level());
    // The entry still reads as complete after its last level, so the number of waiting rewards
    // cannot rest on is_complete() alone: it is 0 here.
    EXPECT_TRUE(entry->is_complete());
    EXPECT_EQ(0u, progress().complete_and_not_receive_reward_count());
    EXPECT_FALSE(progress().take_reward(1));
    EXPECT_EQ(350, entry->current_value());
}

TEST_F(achievement_progress_test, only_the_current_levels_condition_counts) {
    // Condition 4 belongs to level 1 of this achievement, and level 0 counts condition 3, so the 5
    // is refused.
    EXPECT_FALSE(progress().add_value(3, 4, 5));
    EXPECT_EQ(0, progress().get_current_value(3));
    // The entry made by the refused count stays.
    EXPECT_NE(nullptr, progress().get_info(3));
    // 12 passes the target of 10 and the surplus is kept: after the take, 5 more of condition 4
    // make 17 towards the cumulative 20.
    ASSERT_TRUE(progress().add_value(3, 3, 12));
    ASSERT_TRUE(progress().take_reward(3));
    EXPECT_FALSE(progress().add_value(3, 3, 5));
    EXPECT_TRUE(progress().add_value(3, 4, 5));
    EXPECT_EQ(17, progress().get_current_value(3));
    // A table without a level 0 never counts.
    EXPECT_FALSE(progress().add_value(11, 19, 1));
}

// The target is 100 (achievement 1, level 0).
TEST_F(achievement_progress_test, a_climb_into_an_alarm_band_marks_once) {
    struct climb {
        double from;
        double to;
        bool marks;
    };
    // With a target of 100 each value is a percentage. The cases put band starts at 30, somewhere
    // above 49 and up to 55, and at 80. Moving inside a band marks nothing (30 to 49), and passing
    // the target from the top band adds no mark either (85 to 130).
    for (const climb& c : {climb{0, 29, false}, climb{0, 30, true}, climb{20, 90, true}, climb{30, 49, false},
                           climb{45, 55, true}, climb{79, 80, true}, climb{85, 130, false}, climb{90, 90, false}}) {
        // Clears the mark of the previous case. The starting value is then set with false, which
        // raises no mark, so the flag checked below comes from the climb alone.
        progress().reset();
        if (0 < c.from) progress().set_value(1, c.from, false);
        progress().set_value(1, c.to, true);
        EXPECT_EQ(c.marks, progress().get_info(1)->need_show_alarm()) << c.from << " to " << c.to;
    }
    // A mark stays until the alarm takes it: no second mark before.
    progress().get_info(1)->set_need_show_alarm(false);
    progress().set_value(1, 10, false);
    // 10 plus 80 gives 90, which climbs into the band that starts at 80.
    progress().add_value(1, 1, 80);
    ASSERT_TRUE(progress().get_info(1)->need_show_alarm());
    EXPECT_TRUE(front().check_show_alarm());
    EXPECT_FALSE(progress().get_info(1)->need_show_alarm());
    EXPECT_FALSE(front().check_show_alarm());
}

TEST_F(achievement_progress_test, the_alarm_shows_the_highest_ratio_then_level_then_index) {
    progress().add_value(1, 1, 50);   // 0.5
    progress().add_value(4, 9, 9);    // 0.9
    progress().add_value(6, 12, 9);   // 0.9, higher index
    // Each call shows one alarm and clears its mark, so three marks give three successes and the
    // fourth call finds nothing.
    ASSERT_TRUE(front().check_show_alarm());
    ASSERT_TRUE(front().check_show_alarm());
    ASSERT_TRUE(front().check_show_alarm());
    EXPECT_FALSE(front().check_show_alarm());
    ASSERT_EQ(3u, opened_.size());
    std::vector<std::int64_t> shown;
    for (const auto& each : opened_) {
        EXPECT_EQ(87u, each.kind);
        shown.push_back(each.argument.as_int());
    }
    // Achievements 4 and 6 tie at 0.9 and at level 0, so the higher index goes first; 1 follows
    // with 0.5.
    EXPECT_EQ((std::vector<std::int64_t>{6, 4, 1}), shown);
}

// Two gifts in the box, the second toast 2.5 s after the first.
TEST_F(achievement_progress_test, an_offline_take_puts_each_reward_in_the_box_with_its_toast_in_turn) {
    std::vector<std::int32_t> taken;
    auto sub = front().on<logic::achievement::achievement_manager::take_reward_event>(
        [&taken](const auto& in_event) { taken.push_back(in_event.index); });
    progress().add_value(1, 1, 100);
    // Popups opened by the counting are dropped here, so the list checked below starts with the
    // take.
    opened_.clear();
    const double start = loop_.time().now_ms();
    ASSERT_TRUE(progress().take_reward(1));
    // The event has already been raised when take_reward returns; the loop has not been stepped
    // yet.
    EXPECT_EQ((std::vector<std::int32_t>{1}), taken);
    ASSERT_EQ(2u, box().data().size());
    EXPECT_EQ(reward_enum::TYPE_GOLD, box().data()[0].type());
    EXPECT_EQ(300u, box().data()[0].count());
    EXPECT_EQ(reward_enum::TYPE_RUBY, box().data()[1].type());
    loop_.step_ms(3000);
    ASSERT_EQ((std::vector<unsigned>{36, 36}), opened_kinds());
    EXPECT_DOUBLE_EQ(start, opened_[0].at_ms);
    EXPECT_NEAR(start + 2500, opened_[1].at_ms, 20);
}

TEST_F(achievement_progress_test, the_store_keeps_level_total_and_mark_and_derives_the_rest) {
    progress().add_value(1, 1, 150);
    progress().take_reward(1);
    // 4 of 10 is 40 percent, past the band start at 30, so this entry is stored with its mark set.
    progress().add_value(3, 3, 4);
    common_lib::owner::end_account();
    read_stores();
    const auto* run = progress().get_info(1);
    ASSERT_NE(nullptr, run);
    EXPECT_EQ(1, run->level());
    EXPECT_EQ(150, run->current_value());
    // Level 1 and the total of 150 come from the store; the target of 300 comes from the table
    // row, and 150 against 300 makes the level incomplete.
    EXPECT_EQ(300, run->condition_value());
    EXPECT_FALSE(run->is_complete());
    ASSERT_NE(nullptr, progress().get_info(3));
    EXPECT_TRUE(progress().get_info(3)->need_show_alarm());
    // Logout empties it for the next player.
    progress().reset();
    common_lib::owner::end_account();
    read_stores();
    EXPECT_TRUE(progress().data().empty());
}

TEST_F(achievement_progress_test, tickets_spent_count_and_tickets_gained_do_not) {
    auto& user = logic::user::user_data::getInstance();
    user.set_ticket(10);
    EXPECT_EQ(0, progress().get_current_value(10));
    user.set_ticket(7);
    EXPECT_EQ(3, progress().get_current_value(10));
    user.set_ticket(7);
    // The balance stops at 0, so going from 7 to -2 spends 7 and not 9: 3 + 7 = 10.
    user.set_ticket(-2);
    EXPECT_EQ(10, progress().get_current_value(10));
}

}  // namespace
