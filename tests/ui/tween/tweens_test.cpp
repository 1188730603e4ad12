/*
 * Runs the tweens on the shared display juggler in fixed 0.01 s frames, so the outcome depends on
 * counted frames and not on a real clock. A test makes a box, starts a tween on it, lets run_for
 * push the juggler on, then reads the box, the tween's state and its callback counters. The
 * juggler outlives a single test, so a tween left in it would go on moving when a later test
 * advances time. Durations are mostly run one frame long, which keeps rounding in the summed frame
 * times from leaving a tween just short of its end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "runtime/anim/juggler.h"
#include "ui/tween/test_box.h"
#include "ui/tween/tween_alpha.h"
#include "ui/tween/tween_move.h"
#include "ui/tween/tween_scale.h"
#include "ui/tween/tween_scale_brief.h"
#include "ui/tween/tween_scale_repeat.h"
#include "ui/tween/tween_score.h"

namespace ui::tween {
namespace {

using testing::test_box;

constexpr double FRAME = 0.01;

// Advances the display juggler frame by frame, calling in_each after every frame.
template <class fn>
void run_for(double in_seconds, fn in_each) {
    // Adding 0.5 rounds to the nearest whole frame. A bare cast would cut a quotient that lands
    // just below a whole number, so 0.31 s could run 30 frames instead of 31.
    const int frames = static_cast<int>(in_seconds / FRAME + 0.5);
    for (int i = 0; i < frames; ++i) {
        // The juggler moves first, so in_each sees the values this frame has just written, the
        // last frame included.
        rt::juggler::main().advance_sec(FRAME);
        in_each();
    }
}
void run_for(double in_seconds) {
    run_for(in_seconds, [] {});
}

TEST(tween_alpha, blinks_the_asked_number_of_times_then_calls_back_once) {
    auto sign = test_box::make(0, 0, 10, 10);
    tween_alpha blink(sign, 0.25, 0, 0.3);
    int calls = 0, lows = 0, highs = 0;
    bool going_down = true;
    ASSERT_TRUE(blink.start(3, [&] { ++calls; }));
    EXPECT_EQ(tween_enum::STATE_PLAYING, blink.state());
    // The flag makes each extreme count once, even if the alpha stays there for several frames:
    // after a low only a high can count, and the other way round. The 1e-9 margins absorb rounding
    // in the interpolated alpha.
    auto count = [&] {
        if (going_down && sign->alpha() <= 0.3 + 1e-9) ++lows, going_down = false;
        if (!going_down && sign->alpha() >= 1 - 1e-9) ++highs, going_down = true;
    };
    // One blink is 0.25 s down and 0.25 s up, so three take 1.5 s. Stopping at 1.49 s shows the
    // callback is not early, and the next two frames carry the run past the end.
    run_for(1.49, count);
    EXPECT_EQ(0, calls);
    run_for(0.02, count);
    EXPECT_EQ(3, lows);
    EXPECT_EQ(3, highs);
    EXPECT_EQ(1, calls);
    EXPECT_EQ(tween_enum::STATE_STOP, blink.state());
    // A further second would expose a callback that fires again after the tween has stopped.
    run_for(1);
    EXPECT_EQ(1, calls);
}

TEST(tween_alpha, a_count_of_zero_blinks_once_and_minus_one_until_stopped) {
    auto once_target = test_box::make(0, 0, 10, 10);
    auto forever_target = test_box::make(0, 0, 10, 10);
    tween_alpha once(once_target, 0.25, 0, 0.3);
    tween_alpha forever(forever_target, 0.25, 0, 0.3);
    int once_calls = 0, forever_calls = 0;
    // A count of 0 is played as one blink, which ends after 0.5 s, inside the 0.51 s run below.
    once.start(0, [&] { ++once_calls; });
    forever.start(tween_alpha::REPEAT_FOREVER, [&] { ++forever_calls; });
    run_for(0.51);
    EXPECT_EQ(1, once_calls);
    EXPECT_EQ(1, once.blink_count());
    run_for(9.99);  // 10.5 s in all
    EXPECT_EQ(tween_enum::STATE_PLAYING, forever.state());
    // 10.5 s at 0.5 s a blink gives 21 finished blinks, and the tween still plays.
    EXPECT_EQ(21, forever.blink_count());
    // Stopping by hand ends the tween without its callback, so forever_calls stays 0.
    forever.stop();
    run_for(1);
    EXPECT_EQ(0, forever_calls);
    EXPECT_EQ(tween_enum::STATE_STOP, forever.state());
}

TEST(tween_alpha, fades_in_and_out_and_a_new_start_drops_the_old_callback) {
    auto word = test_box::make(0, 0, 10, 10);
    tween_alpha fade(word);  // 0.3 s from 0 to 1
    int shown = 0, hidden = 0;
    fade.start_show([&] { ++shown; });
    // The start value is written inside start_show, before any frame has run.
    EXPECT_EQ(0, word->alpha());
    EXPECT_EQ(tween_enum::STATE_PLAYING_SHOW, fade.state());
    run_for(0.15);
    EXPECT_NEAR(0.5, word->alpha(), 0.02);
    // Starting the hide halfway through the show jumps to alpha 1 instead of going on from about
    // 0.5. It also replaces the pending show, whose callback is then lost: shown stays 0 below.
    fade.start_hide([&] { ++hidden; });
    EXPECT_EQ(1, word->alpha());
    EXPECT_EQ(tween_enum::STATE_PLAYING_HIDE, fade.state());
    run_for(0.31);
    EXPECT_EQ(0, word->alpha());
    EXPECT_EQ(0, shown);
    EXPECT_EQ(1, hidden);
    EXPECT_EQ(tween_enum::STATE_STOP, fade.state());
}

TEST(tween_move, slides_in_and_out_with_its_own_curves) {
    auto panel = test_box::make(0, 0, 100, 100);
    // The show runs from y -500 to 100 with the first curve, the hide from 100 to 1200 with the
    // second. Each takes 0.8 s.
    tween_move slide(panel, 0.8, {0, -500}, {0, 100}, rt::transition::ease_out_back, {0, 100}, {0, 1200},
                     rt::transition::ease_in_back);
    int shown = 0, hidden = 0;
    slide.start_show([&] { ++shown; });
    EXPECT_EQ(-500, panel->y());
    EXPECT_EQ(tween_enum::STATE_PLAYING, slide.state());
    // Seeded with the start position, so only the frames themselves can raise the maximum. The end
    // position alone would not reveal an overshoot, because the panel settles at exactly 100.
    double furthest = -500;
    run_for(0.81, [&] { furthest = std::max(furthest, panel->y()); });
    EXPECT_GT(furthest, 100);  // overshoots before it settles
    EXPECT_EQ(100, panel->y());
    EXPECT_EQ(1, shown);
    EXPECT_EQ(tween_enum::STATE_STOP, slide.state());

    slide.start_hide([&] { ++hidden; });
    EXPECT_EQ(tween_enum::STATE_PLAYING, slide.state());
    double nearest = 100;
    run_for(0.81, [&] { nearest = std::min(nearest, panel->y()); });
    EXPECT_LT(nearest, 100);  // pulls back first
    EXPECT_EQ(1200, panel->y());
    EXPECT_EQ(1, hidden);
}

TEST(tween_scale, ends_back_at_scale_one_before_its_callback) {
    auto star = test_box::make(10, 20, 40, 40);
    tween_scale stamp;
    // -1 is a scale the tween never reaches, so a callback that did not run cannot pass for one
    // that saw 0 or 1.
    double scale_seen = -1;
    // The scale shrinks from 1 to 0, yet the callback must read 1: the tween puts the scale back
    // before it calls out.
    ASSERT_TRUE(stamp.start(star, 1, 1, 0, 0, 0.3, rt::transition::linear, [&] { scale_seen = star->scale_x(); }));
    EXPECT_TRUE(stamp.is_playing());
    run_for(0.31);
    EXPECT_EQ(1, scale_seen);
    EXPECT_EQ(1, star->scale_y());
    EXPECT_FALSE(stamp.is_playing());
    // A null target is refused with false, and stopping a tween that was never started also
    // reports false.
    EXPECT_FALSE(stamp.start(nullptr, 0, 0));
    tween_scale never_started;
    EXPECT_FALSE(never_started.stop());
}

TEST(tween_scale, unfolds_horizontally_about_the_centre) {
    auto card = test_box::make(100, 50, 200, 300);
    tween_scale flip;
    flip.start(card, 0, 1, 1, 1, 0.1, rt::transition::linear);
    run_for(0.05);
    EXPECT_NEAR(0.5, card->scale_x(), 0.01);
    // To keep the centre in place, x moves by half the width that is missing: at scale 0.5 that is
    // 100 + 0.5 / 2 x 200 = 150. The vertical scale stays 1, so y must not move.
    EXPECT_NEAR(100 + (1 - card->scale_x()) / 2 * 200, card->x(), 1e-9);
    EXPECT_EQ(50, card->y());
    EXPECT_EQ(1, card->scale_y());
}

TEST(tween_scale_repeat, pulses_between_its_scales_until_stopped_and_restores) {
    auto button = test_box::make(300, 400, 100, 50);
    tween_scale_repeat pulse(button, 0.98, 1.03, 1, 300, 400);
    ASSERT_TRUE(pulse.start_up());
    // Each phase lasts 1 s, so every full second ends on an extreme, beginning with the upper one
    // because of start_up.
    const double expected[] = {1.03, 0.98, 1.03, 0.98};
    for (double scale : expected) {
        run_for(1);
        EXPECT_NEAR(scale, button->scale_x(), 1e-6);
        // Above scale 1 the correction goes the other way: at 1.03, x is 300 - 0.015 x 100 =
        // 298.5.
        EXPECT_NEAR(300 + (1 - button->scale_x()) / 2 * 100, button->x(), 1e-6);
    }
    EXPECT_TRUE(pulse.is_playing());
    // Stops in the middle of a phase, where scale and position are off their resting values, so
    // stop(true) has something to restore.
    run_for(0.3);
    EXPECT_TRUE(pulse.stop(true));
    EXPECT_EQ(300, button->x());
    EXPECT_EQ(400, button->y());
    EXPECT_EQ(1, button->scale_x());
    run_for(1);
    EXPECT_EQ(1, button->scale_x());
}

TEST(tween_scale_repeat, a_single_up_phase_keeps_the_scale_it_reached) {
    auto tile = test_box::make(0, 0, 108, 108);
    tile->set_scale(0.8);
    tween_scale_repeat rise(tile, 0.8, 1, 0.2, 0, 0, false);
    // The final false ends the run after this one rise, with no way down following. The tile then
    // stays at 1 instead of returning to 0.8.
    rise.start_up(0, rt::transition::ease_out_bounce, false);
    run_for(0.21);
    EXPECT_EQ(1, tile->scale_x());
    EXPECT_FALSE(rise.is_playing());
    // After clear the tween refuses further work: start_down and stop both report false.
    rise.clear();
    EXPECT_FALSE(rise.start_down());
    EXPECT_FALSE(rise.stop(true));
}

TEST(tween_scale_brief, a_queue_starts_each_object_one_interval_after_the_one_before) {
    std::vector<std::shared_ptr<rt::display_object>> icons;
    for (int i = 0; i < 5; ++i) {
        icons.push_back(test_box::make(100.0 * i, 0, 80, 80));
        if (2 == i) icons.push_back(nullptr);  // takes no slot
    }
    std::vector<const rt::display_object*> done;
    // Each tween lasts 0.3 s and the starts lie 0.02 s apart. The null at index 3 uses up no
    // interval, so indexes 4 and 5 start at 0.06 and 0.08 s, not 0.08 and 0.10.
    ASSERT_TRUE(tween_scale_brief::play_tween_queue(&icons, 0.3, 0, 0.02, 0, 1,
                                                     [&](const std::shared_ptr<rt::display_object>& in_obj) {
                                                         done.push_back(in_obj.get());
                                                     }));
    EXPECT_FALSE(tween_scale_brief::play_tween_queue(nullptr, 0.3, 0, 0.02, 0, 1));
    run_for(0.03);
    EXPECT_GT(icons[0]->scale_x(), 0);
    EXPECT_GT(icons[1]->scale_x(), 0);
    // An object still waiting for its turn already holds the start scale of 0, so it does not show
    // at full size first.
    EXPECT_EQ(0, icons[2]->scale_x());  // starts at 0.04
    run_for(0.02);
    EXPECT_GT(icons[2]->scale_x(), 0);
    EXPECT_EQ(0, icons[4]->scale_x());  // starts at 0.06
    EXPECT_EQ(0, icons[5]->scale_x());  // starts at 0.08
    // The last object ends at 0.08 + 0.3 = 0.38 s, and this brings the total to 0.45 s.
    run_for(0.4);
    EXPECT_EQ(5u, done.size());
    for (const auto& icon : icons)
        if (icon) {
            EXPECT_EQ(1, icon->scale_x());
        }
    // Centred on its box as it was at the start.
    EXPECT_EQ(100, icons[1]->x());
}

TEST(tween_scale_brief, an_object_disposed_before_its_turn_gets_no_callback) {
    auto icon = test_box::make(0, 0, 80, 80);
    int calls = 0;
    tween_scale_brief::play_tween(icon, 0.3, 0.1, 0, 1, true, [&](const auto&) { ++calls; });
    // Disposed during the 0.1 s delay, so the tween meets a dead object when its turn comes and
    // must drop it silently.
    icon->dispose();
    run_for(0.5);
    EXPECT_EQ(0, calls);
    auto moved = test_box::make(0, 0, 80, 80);
    // Moves from (10, 20) to (110, 220) while growing from 0 to 1. The end values are compared
    // exactly, so the last frame has to land on them.
    tween_scale_brief::play_tween_pos(moved, 0.3, 0, 10, 20, 110, 220, 0, 1, false);
    run_for(0.31);
    EXPECT_EQ(110, moved->x());
    EXPECT_EQ(220, moved->y());
    EXPECT_EQ(1, moved->scale_x());
}

TEST(tween_score, counts_up_to_exactly_the_target_within_its_time) {
    tween_score score;
    std::vector<std::int64_t> reports;
    score.set_callback([&](std::int64_t in_value) { reports.push_back(in_value); });
    ASSERT_TRUE(score.set_value(1000));
    run_for(0.25);
    ASSERT_FALSE(reports.empty());
    // The count takes 0.5 s, so half the time gives about 500. The margin of 20 allows for the
    // frame on which the report falls.
    EXPECT_NEAR(500, reports.back(), 20);
    run_for(0.26);
    EXPECT_EQ(1000, reports.back());
    EXPECT_EQ(1000, score.tween_score_);
    // Strictly rising reports mean a frame that leaves the whole number unchanged reports nothing.
    for (std::size_t i = 1; i < reports.size(); ++i) EXPECT_LT(reports[i - 1], reports[i]);
    // Asking for the value already reached starts nothing and returns false.
    EXPECT_FALSE(score.set_value(1000));

    // Counting down cuts toward zero as well.
    reports.clear();
    score.set_value(-7);
    run_for(0.51);
    EXPECT_EQ(-7, reports.back());
    EXPECT_TRUE(score.reset());
    EXPECT_EQ(0, score.tween_score_);
}

TEST(tweens, destroyed_mid_run_they_call_nothing) {
    auto target = test_box::make(0, 0, 10, 10);
    int calls = 0;
    {
        // The inner scope destroys the tweens while the target box lives on, so only their
        // destructors can take them off the juggler.
        tween_alpha blink(target, 0.1);
        blink.start(-1, [&] { ++calls; });
        tween_move slide(target, 0.2, {0, 0}, {100, 0}, rt::transition::linear, {100, 0}, {0, 0}, rt::transition::linear);
        slide.start_show([&] { ++calls; });
        tween_scale stamp;
        stamp.start(target, 0, 0, 1, 1, 0.2, rt::transition::linear, [&] { ++calls; });
        tween_scale_repeat pulse(target, 0.9, 1.1, 0.1, 0, 0);
        pulse.start();
        tween_score score;
        score.set_callback([&](std::int64_t) { ++calls; });
        score.set_value(10);
        run_for(0.05);
        // The score has been reporting during these 0.05 s. Zeroing here leaves only calls made by
        // the destructors or by later frames to be counted.
        calls = 0;
    }
    run_for(1);
    EXPECT_EQ(0, calls);
}

}  // namespace
}  // namespace ui::tween
