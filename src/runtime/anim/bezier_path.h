#pragma once
// A quadratic Bézier curve for things thrown or flown across the screen, and
// the way to move a target along it with a tween: the tween runs the curve's
// parameter from 0 to 1 on its transition, and each step writes x, y and,
// when asked, the rotation along the direction of travel.
#include <functional>

#include "runtime/anim/tween.h"

namespace rt {

// The target's setters a curve writes; rotation (degrees) may be left empty.
struct bezier_setters {
    std::function<void(double)> x;
    std::function<void(double)> y;
    std::function<void(double)> rotation;
};

class bezier_path {
public:
    struct point {
        double x = 0;
        double y = 0;
    };

    bezier_path(point in_start, point in_control, point in_end);
    // The curve from in_start to in_end that passes through in_on_curve at
    // its halfway parameter.
    static bezier_path through(point in_start, point in_on_curve, point in_end);

    point at(double in_t) const;
    // The direction of travel at in_t in degrees (0 = +x, 90 = +y). Where the
    // curve momentarily stands still (a control point on an end) the chord
    // from start to end gives the direction.
    double tangent_degrees(double in_t) const;

    point start() const { return start_; }
    point control() const { return control_; }
    point end() const { return end_; }

    // Adds the curve to in_tween as one property running 0 → 1; the tween's
    // target, time, transition, delay and callbacks apply as usual.
    void animate_on(rt::tween& in_tween, bezier_setters in_setters) const;

private:
    point start_;
    point control_;
    point end_;
};

}  // namespace rt
