/*
 * Animates the scale of one object as a damped spring, each axis with its own speed. The
 * constructor records the resting box and scales, and update() moves the scales towards them and
 * re-centres the object. The step that comes close enough restores the recorded values, forgets
 * the target and returns false, so that the owner can drop the spring.
 */
#include "ui/tween/tween_button.h"

#include <cmath>

#include "logic/util/util.h"

namespace ui::tween {

tween_button::tween_button(const std::shared_ptr<rt::display_object>& in_target)
    : target_(in_target), target_key_(in_target.get()) {
    // Recorded before start() shrinks the object, or the shrunken scale would become the resting
    // one.
    if (in_target) {
        origin_x_ = in_target->x();
        origin_y_ = in_target->y();
        origin_width_ = in_target->width();
        origin_height_ = in_target->height();
        origin_scale_x_ = in_target->scale_x();
        origin_scale_y_ = in_target->scale_y();
    }
    start();
}

std::shared_ptr<rt::display_object> tween_button::target() const {
    std::shared_ptr<rt::display_object> t = target_.lock();
    if (t && t->is_disposed()) return nullptr;
    return t;
}

bool tween_button::is_target(const rt::display_object* in_object) const {
    // The address alone could name a new object where a dead one was.
    return in_object && in_object == target_key_ && !target_.expired();
}

bool tween_button::start() {
    const std::shared_ptr<rt::display_object> t = target();
    if (!t) return false;
    // This is an absolute scale, so it is 80 % of the resting size only for an object recorded at
    // scale 1.
    t->set_scale(START_SCALE);
    vx_ = 0;
    vy_ = 0;
    return true;
}

bool tween_button::update(double /*in_elapsed*/) {
    const std::shared_ptr<rt::display_object> t = target();
    if (!t) {
        forget();
        return false;
    }
    const double rest_x = origin_scale_x_;
    const double rest_y = origin_scale_y_;
    // From 0.8 towards 1 the first step gives vx_ = 0.2 * 0.2 * 0.91 = 0.0364 and vy_ = 0.0182, so
    // the scales become 0.8364 and 0.8182; the uneven axes make the wobble.
    vx_ = (vx_ + (rest_x - t->scale_x()) * SPRING_VX) * FRICTION;
    vy_ = (vy_ + (rest_y - t->scale_y()) * SPRING_VY) * FRICTION;
    t->set_scale_x(t->scale_x() + vx_);
    t->set_scale_y(t->scale_y() + vy_);
    // Only distance counts, not speed, and both axes must be close in the same step.
    if (STOP_VALUE >= std::abs(rest_x - t->scale_x()) && STOP_VALUE >= std::abs(rest_y - t->scale_y())) {
        finish(*t);
        return false;
    }
    logic::util::util::set_center(t.get(), origin_x_, origin_y_, origin_width_, origin_height_, origin_scale_x_,
                                  origin_scale_y_);
    return true;
}

void tween_button::finish(rt::display_object& io_target) {
    // The recorded scales give back the recorded width and height too.
    io_target.set_position(origin_x_, origin_y_);
    io_target.set_scale_x(origin_scale_x_);
    io_target.set_scale_y(origin_scale_y_);
    forget();
}

void tween_button::forget() {
    target_.reset();
    // With a null key is_target() matches no object.
    target_key_ = nullptr;
    origin_x_ = origin_y_ = origin_width_ = origin_height_ = origin_scale_x_ = origin_scale_y_ = -1;
    vx_ = 0;
    vy_ = 0;
}

}  // namespace ui::tween
