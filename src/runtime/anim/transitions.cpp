/*
 * Computes the easing curves as plain formulas without state; apply picks one by enum value and
 * leaves the longer ones to the helpers above it. The share is not clamped, so callers keep it
 * within 0..1.
 */
#include "runtime/anim/transitions.h"

#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr double BACK_S = 1.70158;
constexpr double BOUNCE_K = 7.5625;
constexpr double BOUNCE_D = 2.75;

// Passes the goal and comes back: at 0.5, u is -0.5 and the result is about 1.088.
double ease_out_back(double in_t) {
    const double u = in_t - 1;
    return 1 + (BACK_S + 1) * u * u * u + BACK_S * u * u;
}

// Mirror image of ease_out_back, so it first dips below the start, to about -0.088 at 0.5.
double ease_in_back(double in_t) { return in_t * in_t * ((BACK_S + 1) * in_t - BACK_S); }

// Four parabolas that meet at 1, with low points of 0.75, 0.9375 and 0.984375 between the touches.
// The limits and centres must change together, or the curve jumps at a joint.
double ease_out_bounce(double in_t) {
    if (in_t < 1 / BOUNCE_D) return BOUNCE_K * in_t * in_t;
    if (in_t < 2 / BOUNCE_D) {
        const double u = in_t - 1.5 / BOUNCE_D;
        return BOUNCE_K * u * u + 0.75;
    }
    if (in_t < 2.5 / BOUNCE_D) {
        const double u = in_t - 2.25 / BOUNCE_D;
        return BOUNCE_K * u * u + 0.9375;
    }
    const double u = in_t - 2.625 / BOUNCE_D;
    return BOUNCE_K * u * u + 0.984375;
}

}  // namespace

double transitions::apply(transition in_kind, double in_t) {
    const double t = in_t;
    switch (in_kind) {
        case transition::linear: return t;
        case transition::ease_in: return t * t * t;
        case transition::ease_out: {
            const double u = t - 1;
            return 1 + u * u * u;
        }
        case transition::ease_in_out: {
            if (t < 0.5) return 4 * t * t * t;
            const double u = t - 1;
            return 1 + 4 * u * u * u;
        }
        case transition::ease_out_back: return ease_out_back(t);
        case transition::ease_in_back: return ease_in_back(t);
        case transition::ease_in_out_back:
            // Each half runs a whole back curve at half height, and both give 0.5 at the middle.
            if (t < 0.5) return ease_in_back(2 * t) / 2;
            return 0.5 + ease_out_back(2 * t - 1) / 2;
        case transition::ease_out_bounce: return ease_out_bounce(t);
        case transition::quad_ease_out: return 1 - (1 - t) * (1 - t);
        case transition::sine_ease_out: return std::sin(std::numbers::pi * t / 2);
        case transition::sine_ease_in_out: return (1 - std::cos(std::numbers::pi * t)) / 2;
    }
    // Reached only by a value outside the enum, which then runs linearly.
    return t;
}

}  // namespace rt
