/*
 * Checks a single tween driven by hand through advance_sec: how it computes and writes values, in
 * which order it calls back, and how it ends. A tween reads its start value when its run begins,
 * writes through setters, and watches a liveness token so that it stops once the target is gone.
 * Several tests reset, stop or free things from inside a running setter or callback, which is
 * where the lifetime rules matter most.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/anim/tween.h"

namespace {

struct box {
    double x = 0;
    double alpha = 1;
};

// The setters hold a raw pointer, as the display's will: the liveness token
// is what keeps them from running into a box that is gone.
rt::tween_property field(const std::shared_ptr<box>& in_box, double box::*in_field) {
    box* raw = in_box.get();
    return {[raw, in_field] { return raw->*in_field; }, [raw, in_field](double in_v) { raw->*in_field = in_v; }};
}

// Not exact in binary, so sums of frames can miss a round time by a tiny amount.
constexpr double FRAME = 1.0 / 60;

TEST(tween, eases_on_its_curve_and_lands_exactly_on_the_end_value) {
    auto target = std::make_shared<box>();
    target->x = 0.1;
    rt::tween t(target, 0.5, rt::transition::ease_out);
    t.animate(field(target, &box::x), 0.7);
    int completed = 0;
    t.on_complete([&] { ++completed; });

    // Half the time gives 1 - 0.5 cubed = 0.875 on this curve, so x is 0.1 + 0.525 = 0.625.
    // progress() reports that eased value and not the 0.5 of the time that has passed.
    t.advance_sec(0.25);
    EXPECT_NEAR(0.1 + 0.6 * 0.875, target->x, 1e-12);
    EXPECT_NEAR(0.875, t.progress(), 1e-12);
    // Forty frames are about 0.67 s, well over the 0.25 s left. The surplus must neither push the
    // time past 0.5 nor complete the tween a second time.
    for (int i = 0; i < 40; ++i) t.advance_sec(FRAME);

    EXPECT_EQ(0.7, target->x);  // exact, not start + (end - start) * 1
    EXPECT_EQ(0.5, t.current_sec());
    EXPECT_EQ(0.5, t.total_sec());
    EXPECT_EQ(1.0, t.progress());
    EXPECT_TRUE(t.is_complete());
    EXPECT_TRUE(t.is_done());
    EXPECT_EQ(1, completed);
}

TEST(tween, frame_steps_that_sum_to_the_time_complete_on_the_last_frame) {
    auto target = std::make_shared<box>();
    rt::tween t(target, 0.3, rt::transition::linear);
    t.animate(field(target, &box::x), 1);
    // Eighteen frames are 0.3 s on paper, but the rounded sum may fall just short. The tween has
    // to finish on this frame and not wait for a nineteenth.
    for (int i = 0; i < 18; ++i) t.advance_sec(FRAME);
    EXPECT_TRUE(t.is_complete());
    EXPECT_EQ(1.0, target->x);
}

TEST(tween, delay_holds_the_start_and_the_start_value_is_read_when_it_ends) {
    auto target = std::make_shared<box>();
    std::vector<std::string> seen;
    rt::tween t(target, 1.0);
    t.animate(field(target, &box::x), 10).set_delay_sec(1.0).on_start([&] { seen.push_back("start"); });

    t.advance_sec(0.5);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(0, t.current_sec());
    target->x = 6;  // moved by someone else during the delay
    t.advance_sec(0.75);  // 0.5 s of delay left, 0.25 s into the run

    EXPECT_EQ((std::vector<std::string>{"start"}), seen);
    EXPECT_DOUBLE_EQ(0.25, t.current_sec());
    // The start is the 6 found when the delay ended, which gives 7 on the default linear curve; a
    // start read in animate() would have given 2.5. delay_sec() still reports the full delay that
    // was set, not what is left of it.
    EXPECT_DOUBLE_EQ(6 + 4 * 0.25, target->x);
    EXPECT_EQ(1.0, t.delay_sec());
}

TEST(tween, callbacks_run_in_order_with_the_values_already_written) {
    auto target = std::make_shared<box>();
    std::vector<std::string> seen;
    rt::tween t(target, 0.2);
    t.animate({[&] { return target->x; },
               [&](double in_v) {
                   target->x = in_v;
                   seen.push_back("set");
               }},
              1);
    t.on_start([&] { seen.push_back("start"); })
        .on_update([&] { seen.push_back("update " + std::to_string(target->x)); })
        .on_complete([&] { seen.push_back("complete"); });

    // The first two advances make up the whole 0.2 s run. The third comes after completion and
    // must add nothing to the list.
    t.advance_sec(0.1);
    t.advance_sec(0.1);
    t.advance_sec(0.1);

    EXPECT_EQ((std::vector<std::string>{"start", "set", "update 0.500000", "set", "update 1.000000", "complete"}),
              seen);
}

TEST(tween, on_complete_may_reset_the_same_tween_for_another_run) {
    auto target = std::make_shared<box>();
    auto t = std::make_shared<rt::tween>(target, 0.5);
    std::weak_ptr<rt::tween> weak = t;
    int legs = 0;
    // A ping-pong chained from on_complete, as the game builds its pulses.
    std::function<void()> leg = [&] {
        ++legs;
        // Locking keeps the tween alive for the length of the callback, in which reset() replaces
        // the run that is just completing.
        auto self = weak.lock();
        self->reset(target, 0.5);
        // After the first leg the count is 1, so the tween heads back to 0; after the second it is
        // 2 and heads for 1 again.
        self->animate(field(target, &box::x), legs % 2 ? 0 : 1).on_complete(leg);
    };
    t->animate(field(target, &box::x), 1).on_complete(leg);

    t->advance_sec(0.5);
    EXPECT_EQ(1, legs);
    EXPECT_FALSE(t->is_done());
    EXPECT_EQ(1.0, target->x);  // the new run has not moved anything yet
    t->advance_sec(0.25);
    EXPECT_DOUBLE_EQ(0.5, target->x);
    t->advance_sec(0.25);
    EXPECT_EQ(2, legs);
    EXPECT_EQ(0.0, target->x);
}

TEST(tween, a_target_that_is_gone_is_never_called) {
    auto target = std::make_shared<box>();
    int calls = 0;
    rt::tween t(target, 1.0);
    t.animate(field(target, &box::x), 1).on_update([&] { ++calls; }).on_complete([&] { ++calls; });
    t.advance_sec(0.5);
    EXPECT_EQ(1, calls);

    target.reset();  // ASan reports any write through the setter's raw pointer
    t.advance_sec(0.5);
    EXPECT_EQ(1, calls);
    // Done and complete differ here: the tween will do nothing more, yet it never reached its end.
    EXPECT_TRUE(t.is_done());
    EXPECT_FALSE(t.is_complete());

    // A tween made with an empty watch has no target to call either.
    auto other = std::make_shared<box>();
    rt::tween untokened(other.get(), rt::liveness_watch(), 0.1);
    untokened.animate(field(other, &box::x), 5);
    untokened.advance_sec(1);
    // The box is still alive, so it is the empty watch alone that keeps the setter from being
    // called.
    EXPECT_EQ(0, other->x);
    EXPECT_TRUE(untokened.is_done());
}

TEST(tween, a_target_disposed_by_a_callback_gets_nothing_more) {
    auto target = std::make_shared<box>();
    int completed = 0;
    rt::tween t(target, 0.1);
    // The step passes the end of the run, so a completion would be due right after this update;
    // losing the target in between cancels it.
    t.animate(field(target, &box::x), 1).on_update([&] { target.reset(); }).on_complete([&] { ++completed; });
    t.advance_sec(0.2);
    EXPECT_EQ(0, completed);
    EXPECT_TRUE(t.is_done());
}

TEST(tween, restart_goes_on_from_the_present_value_for_the_time_left) {
    auto target = std::make_shared<box>();
    int completed = 0;
    rt::tween t(target, 1.0);
    t.animate(field(target, &box::x), 100).on_complete([&] { ++completed; });
    t.advance_sec(0.4);
    EXPECT_DOUBLE_EQ(40, target->x);

    target->x = 70;  // pushed elsewhere: the motion re-aims from here
    // The remaining 0.6 s become a new run from 70 to 100, so 0.3 s later x is 70 + 30 / 2 = 85.
    // The end value and the completion callback carry over.
    t.restart_remaining();
    EXPECT_DOUBLE_EQ(0.6, t.total_sec());
    EXPECT_EQ(0, t.current_sec());
    t.advance_sec(0.3);
    EXPECT_DOUBLE_EQ(85, target->x);
    t.advance_sec(0.3);
    EXPECT_EQ(100, target->x);
    EXPECT_EQ(1, completed);
}

TEST(tween, a_new_tween_can_start_as_far_along_as_the_one_it_replaces) {
    auto target = std::make_shared<box>();
    rt::tween first(target, 1.0);
    first.animate(field(target, &box::x), 10);
    first.advance_sec(0.3);
    const double ran = first.current_sec();
    first.stop();

    target->x = 0;
    rt::tween second(target, 1.0);
    second.animate(field(target, &box::x), -10);
    // One large first step replaces the time the other tween had already run: 0.3 of the way from
    // 0 to -10 is -3.
    second.advance_sec(ran);
    EXPECT_DOUBLE_EQ(-3, target->x);
    EXPECT_DOUBLE_EQ(0.3, second.current_sec());
}

TEST(tween, stop_keeps_the_values_and_calls_nothing) {
    auto target = std::make_shared<box>();
    int calls = 0;
    rt::tween t(target, 1.0);
    t.animate(field(target, &box::x), 10).on_update([&] { ++calls; }).on_complete([&] { ++calls; });
    t.advance_sec(0.5);
    t.stop();
    t.advance_sec(1);
    EXPECT_DOUBLE_EQ(5, target->x);
    // The one call is the update at 0.5 s. stop() does not count as completion, although is_done()
    // is true afterwards.
    EXPECT_EQ(1, calls);
    EXPECT_TRUE(t.is_done());
}

TEST(tween, an_empty_tween_only_takes_its_time) {
    auto target = std::make_shared<box>();
    int completed = 0;
    // No property is animated, so the tween serves as a timer whose only effect is its completion.
    rt::tween t(target, 2.0);
    t.on_complete([&] { ++completed; });
    t.advance_sec(1.9);
    EXPECT_EQ(0, completed);
    t.advance_sec(0.2);
    EXPECT_EQ(1, completed);
}

// A setter or callback that resets or stops its own tween replaces the
// function that is running; ASan proves nothing runs into freed code.
TEST(tween, a_run_replaced_from_inside_a_setter_ends_cleanly) {
    auto target = std::make_shared<box>();
    rt::tween t(target, 1.0);
    int second_setter = 0;
    t.animate({[&] { return target->x; },
               [&, big = std::string(64, 'x')](double in_v) {
                   target->x = in_v;
                   // The closure reads its captures t and target after this reset has replaced the
                   // run it belongs to. The tween therefore has to keep the running function alive
                   // until it returns.
                   t.reset(target.get(), target, 1.0);
                   t.animate(field(target, &box::alpha), 0);
               }},
              10);
    t.animate({[] { return 0.0; }, [&](double) { ++second_setter; }}, 1);
    t.advance_sec(0.5);
    EXPECT_DOUBLE_EQ(5, target->x);
    EXPECT_EQ(0, second_setter);  // belonged to the replaced run
    // The new run gets nothing of the step in which it was made, so alpha has gone from 1 to 0.5
    // after this half second.
    t.advance_sec(0.5);
    EXPECT_DOUBLE_EQ(0.5, target->alpha);
}

}  // namespace
