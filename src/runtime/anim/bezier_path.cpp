/*
 * Computes points and directions on a curve of three points, and lets a tween drive it as one
 * property, the parameter. Each tween step stores the parameter and then writes the position and
 * rotation it gives.
 */
#include "runtime/anim/bezier_path.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace rt {

bezier_path::bezier_path(point in_start, point in_control, point in_end)
    : start_(in_start), control_(in_control), end_(in_end) {}

// With start (0, 0), middle (5, 10) and end (10, 0) the control point is (5, 20), and at(0.5)
// gives y = 0.5 * 20 = 10 again.
bezier_path bezier_path::through(point in_start, point in_on_curve, point in_end) {
    // B(½) = (S + 2C + E) / 4, solved for C.
    return bezier_path(in_start,
                       {2 * in_on_curve.x - (in_start.x + in_end.x) / 2, 2 * in_on_curve.y - (in_start.y + in_end.y) / 2},
                       in_end);
}

bezier_path::point bezier_path::at(double in_t) const {
    const double u = 1 - in_t;
    // The three weights add up to 1 for any in_t, so a parameter outside 0..1, as the back
    // transitions produce, simply continues the curve past its ends.
    const double a = u * u, b = 2 * u * in_t, c = in_t * in_t;
    return {a * start_.x + b * control_.x + c * end_.x, a * start_.y + b * control_.y + c * end_.y};
}

double bezier_path::tangent_degrees(double in_t) const {
    const double u = 1 - in_t;
    double dx = 2 * u * (control_.x - start_.x) + 2 * in_t * (end_.x - control_.x);
    double dy = 2 * u * (control_.y - start_.y) + 2 * in_t * (end_.y - control_.y);
    constexpr double STILL = 1e-12;
    // With the control point on the start, both parts are 0 at in_t = 0, and atan2 would report 0
    // degrees whatever the real direction.
    if (std::abs(dx) < STILL && std::abs(dy) < STILL) {
        dx = end_.x - start_.x;
        dy = end_.y - start_.y;
    }
    return std::atan2(dy, dx) * 180 / std::numbers::pi;
}

void bezier_path::animate_on(rt::tween& in_tween, bezier_setters in_setters) const {
    // The parameter last written is the property's value, so a restart for
    // the remaining time goes on from where the target is on the curve.
    auto parameter = std::make_shared<double>(0.0);
    // The setter keeps its own copy, because the tween may outlive this object.
    const bezier_path path = *this;
    in_tween.animate({[parameter] { return *parameter; },
                      [parameter, path, setters = std::move(in_setters)](double in_t) {
                          *parameter = in_t;
                          const point p = path.at(in_t);
                          if (setters.x) setters.x(p.x);
                          if (setters.y) setters.y(p.y);
                          if (setters.rotation) setters.rotation(path.tangent_degrees(in_t));
                      }},
                     1.0);
}

}  // namespace rt
