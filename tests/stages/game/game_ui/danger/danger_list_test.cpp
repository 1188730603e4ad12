/*
 * Follows column warnings from show to their end, where a warning makes its enemy in its column,
 * or nothing if it was only an announcement. The tests pass the time in by hand through update,
 * and read the results from the warning list and the enemy list of the fixture. A show can be
 * refused by the game's mode, by a missing enemy record or by a warning already in the column.
 */
#include "stages/game/game_ui/danger/danger_list.h"

#include <gtest/gtest.h>

#include "obj/monster/monster.h"
#include "obj/monster/monster_enum.h"
#include "stages/game/game_ui/danger/danger_item.h"
#include "stages/game/tile/enemy_fixture.h"

namespace stages::game::game_ui::danger {
namespace {

using obj::monster::monster_enum;
constexpr double FRAME = 1.0 / 60;

class danger_list_test : public stages_test::enemy_fixture {
protected:
    // The warnings and the app get one frame each per turn, so the countdown and whatever the app
    // animates stay in step.
    void frames(int in_count) {
        for (int i = 0; i < in_count; ++i) {
            dangers_->update(FRAME);
            phone_.frame();
        }
    }
};

TEST_F(danger_list_test, a_robot_warning_slides_in_blinks_faster_and_makes_its_robot_four_seconds_later) {
    ASSERT_TRUE(dangers_->show(monster_enum::TYPE_ROBOT, 2, row(monster_enum::TYPE_ROBOT), false));
    EXPECT_TRUE(dangers_->visible());
    EXPECT_TRUE(stage_.help_calls().empty()) << "a robot's warning asks for no help";
    // The reference lasts only as long as the list holds the warning, so it is not read after the
    // robot is made.
    const danger_item& warning = *dangers_->data().front();
    // Columns lie 108 apart from a margin of 6, so column 2 is at 222.
    EXPECT_DOUBLE_EQ(6 + 108 * 2, warning.x());
    EXPECT_DOUBLE_EQ(0, warning.y()) << "at the top of the layer";

    frames(66);  // 1.1 s: slid in, the first fade with 1.9 s left
    EXPECT_NEAR(0.2, warning.blink_duration(), 0.01);
    frames(120);  // 3.1 s: less than a second left
    EXPECT_NEAR(0.1, warning.blink_duration(), 1e-9);
    EXPECT_FALSE(enemies_->is_exist()) << "not at R = 3 s: one second later";
    // 66 + 120 + 52 = 238 frames are 3.97 s, and the 3 below make 4.02 s, so the two checks close
    // in on the 4 s mark from both sides.
    frames(52);
    EXPECT_FALSE(enemies_->is_exist());
    frames(3);
    ASSERT_TRUE(enemies_->is_exist()) << "made R + 1 s after the warning appeared";
    EXPECT_EQ(monster_enum::TYPE_ROBOT, enemies_->data().front()->type());
    EXPECT_EQ(2u, enemies_->data().front()->tile_x());
    EXPECT_TRUE(dangers_->data().empty());
}

TEST_F(danger_list_test, the_fade_shortens_with_the_time_left) {
    struct blink_case {
        double remain, duration;
    };
    // The values fit a tenth of the time left, held between 0.1 and 0.5: 3 s gives 0.3, 8 s would
    // give 0.8 and is cut to 0.5, and an overdue -0.5 s still gives 0.1.
    for (const blink_case& c : {blink_case{8, 0.5}, blink_case{5, 0.5}, blink_case{3, 0.3}, blink_case{1, 0.1},
                                blink_case{-0.5, 0.1}})
        EXPECT_NEAR(c.duration, danger_item::calc_blink_duration(c.remain), 1e-12) << c.remain << " s left";
}

TEST_F(danger_list_test, warnings_are_refused_in_fever_fastup_and_time_stop_and_once_a_column) {
    EXPECT_FALSE(dangers_->show(monster_enum::TYPE_BALL, 1, nullptr, false)) << "no enemy record";
    for (bool kolu_test::stand_in_brain::*mode : {&kolu_test::stand_in_brain::fever_mode,
                                                 &kolu_test::stand_in_brain::fastup_mode,
                                                 &kolu_test::stand_in_brain::time_stop_mode}) {
        // Each mode is switched on alone and off again, so a refusal can come from that one only.
        stage_.stand_in().*mode = true;
        EXPECT_FALSE(dangers_->is_enable_mode());
        EXPECT_FALSE(dangers_->show(monster_enum::TYPE_BALL, 1, row(0), false));
        stage_.stand_in().*mode = false;
    }
    EXPECT_FALSE(dangers_->visible()) << "nothing shown yet";
    EXPECT_TRUE(dangers_->show(monster_enum::TYPE_BALL, 1, row(0), false));
    // Another type, record and announcement flag make no difference: the column alone decides.
    EXPECT_FALSE(dangers_->show(monster_enum::TYPE_ROBOT, 1, row(1), true)) << "the column has its warning";
    EXPECT_TRUE(dangers_->remove_item_using_tile_x(1));
    EXPECT_FALSE(dangers_->remove_item_using_tile_x(1));
    // 300 frames are 5 s, longer than the warning would have lasted.
    frames(300);
    EXPECT_FALSE(enemies_->is_exist()) << "a removed warning makes nothing";
}

TEST_F(danger_list_test, one_warning_ends_a_frame_an_announcement_makes_nothing_and_hide_drops_them_all) {
    ASSERT_TRUE(dangers_->show(monster_enum::TYPE_BALL, 0, row(0), true));
    ASSERT_TRUE(dangers_->show(monster_enum::TYPE_BALL, 3, row(0), false));
    ASSERT_TRUE(dangers_->show(monster_enum::TYPE_BALL, 5, row(0), false));
    // The pass stops at the first warning that ends, so the later two lose no time at all. The
    // second update then ends column 3, and column 5 still has its whole ready time after 7 s.
    dangers_->update(3.5);  // each warning would be due now
    EXPECT_EQ(2u, dangers_->data().size()) << "the first ends, the pass stops";
    EXPECT_FALSE(enemies_->is_exist()) << "the announcement made nothing";
    dangers_->update(3.5);
    EXPECT_EQ(1u, dangers_->data().size()) << "the third was not advanced while the second ended";
    EXPECT_DOUBLE_EQ(row(0)->ready_sec(), dangers_->data().front()->remain_time());
    ASSERT_EQ(1u, enemies_->data().size());
    EXPECT_EQ(3u, enemies_->data().front()->tile_x());

    EXPECT_TRUE(dangers_->hide());
    EXPECT_FALSE(dangers_->visible());
    EXPECT_TRUE(dangers_->data().empty());
    EXPECT_FALSE(dangers_->hide());
    EXPECT_FALSE(dangers_->update(5)) << "hidden";
    EXPECT_EQ(1u, enemies_->data().size()) << "the dropped warning made no ball";
}

}  // namespace
}  // namespace stages::game::game_ui::danger
