#pragma once
// The easing curves tweens run on: each maps the share of time done (0..1)
// to the share of the way done. Back curves overshoot and bounce curves
// rebound, so a result may leave [0, 1] in between; every curve is 0 at 0
// and 1 at 1. Callers name a curve by its enum value, never by a string.

namespace rt {

enum class transition {
    linear,
    ease_in,
    ease_out,
    ease_in_out,
    ease_out_back,
    ease_in_back,
    ease_in_out_back,
    ease_out_bounce,
    quad_ease_out,
    sine_ease_out,
    sine_ease_in_out,
};

class transitions {
public:
    // f(t) of the curve.
    static double apply(transition in_kind, double in_t);
};

}  // namespace rt
