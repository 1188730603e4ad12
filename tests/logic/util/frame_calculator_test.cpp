/*
 * Checks the clock that measures time between frames, using a stepped loop clock that these tests
 * move by hand. Each update returns the seconds since the previous one and adds them to the total;
 * clamping is a separate static step that the caller applies.
 */
#include "logic/util/frame_calculator.h"

#include <gtest/gtest.h>

#include "runtime/core/loop.h"

namespace {

using logic::util::frame_calculator;

struct frame_calculator_test : ::testing::Test {
    // A fresh stepped loop for each test keeps real time out of the measurements, so exact values
    // can be expected.
    void SetUp() override { rt::loop::reset(rt::clock::mode::stepped); }
    static void pass_ms(double in_ms) { rt::loop::current().time().advance(in_ms); }
};

TEST_F(frame_calculator_test, measures_the_time_between_frames_and_sums_it_unclamped) {
    pass_ms(1000);  // time before the clock is made is not a frame
    frame_calculator clock;
    pass_ms(16);
    EXPECT_DOUBLE_EQ(clock.update_fps(), 0.016);
    pass_ms(600);
    EXPECT_DOUBLE_EQ(clock.update_fps(), 0.6);
    EXPECT_DOUBLE_EQ(clock.time_elapsed(), 0.6);
    EXPECT_DOUBLE_EQ(clock.total_game_time(), 0.616);
}

TEST_F(frame_calculator_test, two_frames_within_one_millisecond_measure_zero) {
    frame_calculator clock;
    // The frames fall at 0.4 and 0.8 ms, before one whole millisecond has passed, so both measure
    // 0.
    pass_ms(0.4);
    EXPECT_EQ(clock.update_fps(), 0);
    pass_ms(0.4);
    EXPECT_EQ(clock.update_fps(), 0);
}

TEST_F(frame_calculator_test, a_reset_drops_the_time_since_the_last_frame) {
    frame_calculator clock;
    pass_ms(100);
    clock.update_fps();
    pass_ms(5000);  // building a screen
    EXPECT_TRUE(clock.reset_time());
    EXPECT_EQ(clock.time_elapsed(), 0);
    pass_ms(20);
    EXPECT_DOUBLE_EQ(clock.update_fps(), 0.02);
    // The total is 0.1 + 0.02 seconds; the 5 seconds before the reset are in neither the frame nor
    // the total.
    EXPECT_DOUBLE_EQ(clock.total_game_time(), 0.12);
}

TEST_F(frame_calculator_test, a_frame_over_half_a_second_counts_as_one_nominal_frame) {
    const double nominal = 1.0 / 60;
    EXPECT_DOUBLE_EQ(frame_calculator::clamp_frame_time(0.6, nominal), nominal);
    EXPECT_DOUBLE_EQ(frame_calculator::clamp_frame_time(2.0, nominal), nominal);
    // Exactly 0.5 is still kept; only longer frames are replaced.
    EXPECT_DOUBLE_EQ(frame_calculator::clamp_frame_time(0.5, nominal), 0.5);
    EXPECT_DOUBLE_EQ(frame_calculator::clamp_frame_time(0, nominal), 0);
}

}  // namespace
