/*
 * Pins the easing curves to known numbers by calling transitions::apply directly, without a tween.
 * One table checks the start, the middle and the end of each listed curve; the other goes inside
 * the pieces of curves that are put together from several formulas.
 */
#include <gtest/gtest.h>

#include "runtime/anim/transitions.h"

namespace {

using rt::transition;

// The middle may lie outside 0 to 1: the back curves overshoot, so ease_in_back is below zero
// halfway.
struct known_values {
    transition kind;
    double at_0, at_half, at_1;
};

TEST(transitions, known_values_at_start_middle_and_end) {
    const known_values table[] = {
        {transition::linear, 0, 0.5, 1},
        {transition::ease_in, 0, 0.125, 1},
        {transition::ease_out, 0, 0.875, 1},
        {transition::ease_in_out, 0, 0.5, 1},
        {transition::ease_out_back, 0, 1.0876975, 1},
        {transition::ease_in_back, 0, -0.0876975, 1},
        {transition::ease_in_out_back, 0, 0.5, 1},
        {transition::ease_out_bounce, 0, 0.765625, 1},
        {transition::quad_ease_out, 0, 0.75, 1},
        {transition::sine_ease_out, 0, 0.70710678118654752, 1},
        {transition::sine_ease_in_out, 0, 0.5, 1},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_NEAR(row.at_0, rt::transitions::apply(row.kind, 0), 1e-12);
        EXPECT_NEAR(row.at_half, rt::transitions::apply(row.kind, 0.5), 1e-12);
        EXPECT_NEAR(row.at_1, rt::transitions::apply(row.kind, 1), 1e-12);
    }
}

// The piecewise curves, once inside each of their pieces.
TEST(transitions, every_piece_of_the_piecewise_curves) {
    // The in-out curves are two half-size curves joined in the middle: at 0.25, ease_in_out is
    // ease_in(0.5) / 2 = 0.0625, and at 0.75 it is 0.5 + 0.875 / 2 = 0.9375. The bounce has four
    // pieces; its second one is met by the value at 0.5 in the table above.
    struct point {
        transition kind;
        double t, f;
    } table[] = {
        {transition::ease_in_out, 0.25, 0.0625},
        {transition::ease_in_out, 0.75, 0.9375},
        {transition::ease_in_out_back, 0.25, -0.04384875},
        {transition::ease_in_out_back, 0.75, 1.04384875},
        {transition::ease_out_bounce, 0.2, 0.3025},
        {transition::ease_out_bounce, 0.9, 0.988125},
        {transition::ease_out_bounce, 0.95, 0.98453125},
    };
    for (const auto& row : table) {
        SCOPED_TRACE(row.t);
        EXPECT_NEAR(row.f, rt::transitions::apply(row.kind, row.t), 1e-9);
    }
}

}  // namespace
