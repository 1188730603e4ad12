/*
 * Drives the spring that makes a pressed button bounce, using plain boxes in place of buttons.
 * add() shrinks an object to the start scale and each update() moves the running springs one step,
 * until a spring ends and puts its object back in its box. The manager is a single shared
 * instance, so a spring still running at the end of one case is there when the next begins. Steps
 * are counted, not timed, which is why many cases pass 0 as the elapsed time.
 */
#include "ui/tween/tween_button_manager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ui/tween/test_box.h"

namespace ui::tween {
namespace {

using testing::test_box;

tween_button_manager& springs() { return tween_button_manager::getInstance(); }

TEST(tween_button_manager, spring_from_start_scale_ends_on_step_96_back_in_its_box) {
    auto box = test_box::make(100, 200, 120, 60);
    ASSERT_TRUE(springs().add(box));
    EXPECT_DOUBLE_EQ(tween_button::START_SCALE, box->scale_x());
    EXPECT_DOUBLE_EQ(tween_button::START_SCALE, box->scale_y());
    EXPECT_DOUBLE_EQ(100, box->x());  // the position waits for the first step

    int steps = 0;
    int widest_step = 0, tallest_step = 0;
    double widest = 0, tallest = 0;
    // The limit of 500 turns a spring that doesn't end into a failed check instead of a hang.
    while (springs().size() > 0 && steps < 500) {
        springs().update(1.0 / 60);
        ++steps;
        // The position is derived from the scale so that the centre stays put. At the widest,
        // 1.145, x is 100 - 0.145 / 2 * 120 = 91.3.
        if (springs().size() > 0) {
            // Scaled about the centre of the recorded box.
            EXPECT_NEAR(100 + (1 - box->scale_x()) / 2 * 120, box->x(), 1e-9);
            EXPECT_NEAR(200 + (1 - box->scale_y()) / 2 * 60, box->y(), 1e-9);
        }
        if (box->scale_x() > widest) widest = box->scale_x(), widest_step = steps;
        if (box->scale_y() > tallest) tallest = box->scale_y(), tallest_step = steps;
    }
    EXPECT_EQ(96, steps);
    // Width peaks on step 7 and height on step 10: the axes swing separately, so the button
    // wobbles rather than just growing.
    EXPECT_EQ(7, widest_step);
    EXPECT_NEAR(1.145, widest, 0.001);
    EXPECT_EQ(10, tallest_step);
    EXPECT_NEAR(1.124, tallest, 0.001);
    // Exact comparison, because the last step must leave no rounding residue: add() accepts only
    // an object at full scale, and a leftover would block the next press.
    EXPECT_EQ(100, box->x());
    EXPECT_EQ(200, box->y());
    EXPECT_EQ(1, box->scale_x());
    EXPECT_EQ(1, box->scale_y());
    EXPECT_FALSE(springs().update(1.0 / 60));
}

TEST(tween_button_manager, only_objects_at_full_scale_get_a_spring) {
    EXPECT_FALSE(springs().add(nullptr));
    auto half = test_box::make(0, 0, 10, 10);
    half->set_scale(0.5);
    EXPECT_FALSE(springs().add(half));
    auto flat = test_box::make(0, 0, 10, 10);
    // One axis slightly off is enough for a refusal.
    flat->set_scale_y(0.999);
    EXPECT_FALSE(springs().add(flat));
    EXPECT_EQ(0.5, half->scale_x());
    EXPECT_EQ(0u, springs().size());

    // A second press while the spring runs is ignored.
    auto button = test_box::make(0, 0, 10, 10);
    ASSERT_TRUE(springs().add(button));
    springs().update(0);
    const double scale = button->scale_x();
    EXPECT_FALSE(springs().add(button));
    EXPECT_EQ(scale, button->scale_x());
    EXPECT_EQ(1u, springs().size());
    EXPECT_TRUE(springs().remove(button.get()));
    EXPECT_FALSE(springs().remove(button.get()));
}

TEST(tween_button_manager, springs_behind_one_that_ends_wait_for_the_next_frame) {
    auto first = test_box::make(0, 0, 10, 10);
    ASSERT_TRUE(springs().add(first));
    // The first spring is at step 50 when the second joins and at 95 after the next loop, with the
    // second at 45. One more update ends the first.
    for (int i = 0; i < 50; ++i) springs().update(0);
    auto second = test_box::make(0, 0, 10, 10);
    ASSERT_TRUE(springs().add(second));
    for (int i = 0; i < 45; ++i) springs().update(0);
    const double second_scale = second->scale_x();
    springs().update(0);  // step 96 of the first one
    EXPECT_EQ(1, first->scale_x());
    // The update that removes an ended spring stops there, so the one behind it loses a frame and
    // moves again on the next.
    EXPECT_EQ(second_scale, second->scale_x());
    EXPECT_EQ(1u, springs().size());
    springs().update(0);
    EXPECT_NE(second_scale, second->scale_x());
}

TEST(tween_button_manager, an_object_disposed_or_destroyed_mid_bounce_is_dropped_untouched) {
    auto disposed = test_box::make(5, 5, 10, 10);
    auto destroyed = test_box::make(5, 5, 10, 10);
    ASSERT_TRUE(springs().add(disposed));
    ASSERT_TRUE(springs().add(destroyed));
    springs().update(0);
    springs().update(0);
    // Two ways to lose the object: this one still exists but is disposed, the other is gone
    // altogether, as the manager doesn't keep its objects alive.
    disposed->dispose();
    destroyed.reset();
    const double x = disposed->x(), scale = disposed->scale_x();
    // Dropping a spring can cost those behind it a frame, so several updates are allowed to clear
    // both.
    for (int i = 0; i < 4 && springs().size() > 0; ++i) springs().update(0);
    EXPECT_EQ(0u, springs().size());
    EXPECT_EQ(x, disposed->x());
    EXPECT_EQ(scale, disposed->scale_x());
}

TEST(tween_button_manager, remove_drops_the_spring_and_leaves_the_object_alone) {
    auto button = test_box::make(0, 0, 10, 10);
    ASSERT_TRUE(springs().add(button));
    springs().update(0);
    const double scale = button->scale_x();
    // remove() doesn't restore the scale. The object stays as the last step left it, and resetting
    // it is up to the caller.
    EXPECT_TRUE(springs().remove(button.get()));
    for (int i = 0; i < 3; ++i) springs().update(0);
    EXPECT_EQ(scale, button->scale_x());
}

}  // namespace
}  // namespace ui::tween
