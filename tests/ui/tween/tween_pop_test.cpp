/*
 * Checks the pop animation that scales and fades a popup in and out. A tween_pop is given a target
 * and two durations, start_show() or start_hide() puts the target at the start of that animation,
 * and the global juggler then carries it forward as time is advanced. At the end the state turns
 * to stopped and the callback runs, unless a new start, stop() or destruction came first.
 */
#include "ui/tween/tween_pop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/anim/juggler.h"
#include "runtime/display/container.h"

namespace {

using ui::tween::tween_enum;
using ui::tween::tween_pop;

// A 200 x 100 group at (100, 50), popping over 0.5 s each way.
class tween_pop_test : public ::testing::Test {
protected:
    tween_pop_test() {
        group_->set_position(100, 50);
        // A container's size comes from its children: a clipped empty child gives it its box.
        auto box = std::make_shared<rt::container>();
        box->set_clip_rect(rt::rect{0, 0, 200, 100});
        group_->add_child(box);
    }
    // Splits the time into equal steps, as frames would: advance(0.5) is ten steps of 0.05 s. The
    // juggler is shared, so every tween running on it moves.
    void advance(double in_seconds, int in_steps = 10) {
        for (int i = 0; i < in_steps; ++i) rt::juggler::main().advance_sec(in_seconds / in_steps);
    }

    std::shared_ptr<rt::container> group_ = std::make_shared<rt::container>();
};

TEST_F(tween_pop_test, show_grows_past_full_size_and_settles_on_the_origin_box) {
    tween_pop pop(group_, 0.5, 0.5);
    pop.set_origin_info(100, 50, 200, 100);
    int calls = 0;
    // 99 is a marker that the callback must overwrite.
    unsigned state_in_callback = 99;
    ASSERT_TRUE(pop.start_show([&] {
        ++calls;
        state_in_callback = pop.state();
    }));
    EXPECT_EQ(tween_enum::STATE_PLAYING_SHOW, pop.state());
    // start_show() sets half size and full transparency itself, before time moves, so no frame
    // shows the target at its full size first.
    EXPECT_DOUBLE_EQ(0.5, group_->scale_x());
    EXPECT_DOUBLE_EQ(0, group_->alpha());
    double peak = 0;
    for (int i = 0; i < 50; ++i) {
        rt::juggler::main().advance_sec(0.01);
        peak = std::max(peak, group_->scale_x());
        if (group_->scale_x() > 1) {
            // Centred on the box while over full size: moved left and up.
            EXPECT_LT(group_->x(), 100);
        }
    }
    EXPECT_GT(peak, 1.05);
    EXPECT_DOUBLE_EQ(1, group_->scale_x());
    EXPECT_DOUBLE_EQ(1, group_->scale_y());
    EXPECT_DOUBLE_EQ(1, group_->alpha());
    EXPECT_DOUBLE_EQ(100, group_->x());
    EXPECT_DOUBLE_EQ(50, group_->y());
    EXPECT_EQ(1, calls);
    // The state is already stopped when the callback runs, and this is what lets a callback start
    // another animation.
    EXPECT_EQ(tween_enum::STATE_STOP, state_in_callback);
}

TEST_F(tween_pop_test, half_size_is_centred_on_the_box) {
    tween_pop pop(group_, 0.5, 0.5);
    pop.set_origin_info(100, 50, 200, 100);
    // At half size the box loses 100 of its width and 50 of its height. Half of each goes to the
    // near side: x is 100 + 50 and y is 50 + 25.
    pop.start_hide();
    advance(0.5);
    EXPECT_DOUBLE_EQ(0.5, group_->scale_x());
    EXPECT_DOUBLE_EQ(0, group_->alpha());
    EXPECT_DOUBLE_EQ(150, group_->x());  // a quarter of the box right and down
    EXPECT_DOUBLE_EQ(75, group_->y());
}

TEST_F(tween_pop_test, a_new_start_jumps_to_its_own_start_and_drops_the_earlier_callback) {
    tween_pop pop(group_, 0.5, 0.5);
    std::vector<const char*> calls;
    pop.start_show([&] { calls.push_back("show"); });
    advance(0.25);
    // Halfway through the show, the hide begins from full size and opacity rather than from where
    // the show had got to. The show's callback is dropped, not called early.
    pop.start_hide([&] { calls.push_back("hide"); });
    EXPECT_DOUBLE_EQ(1, group_->scale_x());
    EXPECT_DOUBLE_EQ(1, group_->alpha());
    EXPECT_EQ(tween_enum::STATE_PLAYING_HIDE, pop.state());
    advance(0.5);
    EXPECT_DOUBLE_EQ(0.5, group_->scale_x());
    EXPECT_EQ((std::vector<const char*>{"hide"}), calls);

    pop.start_show([&] { calls.push_back("first"); });
    // Starting the same animation twice also replaces the callback, so "first" is not called.
    pop.start_show([&] { calls.push_back("second"); });
    advance(0.5);
    EXPECT_EQ((std::vector<const char*>{"hide", "second"}), calls);
}

TEST_F(tween_pop_test, stop_leaves_the_target_where_it_is_without_a_callback) {
    tween_pop pop(group_, 0.5, 0.5);
    // Shown at the end of this case: a show started after it still finishes within 0.5 s, not 5.
    pop.set_duration(5);  // the pop keeps its own two durations
    bool called = false;
    pop.start_show([&] { called = true; });
    advance(0.2);
    const double mid = group_->scale_x();
    pop.stop();
    EXPECT_FALSE(pop.is_playing());
    // Far longer than what was left of the show, so a tween still on the juggler would have moved
    // the target or called back.
    advance(1);
    EXPECT_DOUBLE_EQ(mid, group_->scale_x());
    EXPECT_FALSE(called);
    pop.start_show();
    advance(0.5);
    EXPECT_FALSE(pop.is_playing());
}

TEST_F(tween_pop_test, a_callback_may_start_the_next_animation_and_a_destroyed_tween_calls_nothing) {
    auto pop = std::make_unique<tween_pop>(group_, 0.5, 0.5);
    int hides = 0;
    // The hide is started from inside the juggler's own step, at the moment the show ends.
    pop->start_show([&] { pop->start_hide([&] { ++hides; }); });
    // Twenty steps of 0.05 s, enough for the half-second show and the half-second hide that
    // follows it.
    advance(1, 20);
    EXPECT_EQ(1, hides);
    pop->start_show([&] { ++hides; });
    // Destroyed in mid-show. Advancing the juggler afterwards must neither reach the dead tween
    // nor run its callback, so the count stays at 1.
    pop.reset();
    advance(1);
    EXPECT_EQ(1, hides);
}

}  // namespace
