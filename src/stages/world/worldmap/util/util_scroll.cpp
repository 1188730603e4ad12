/*
 * Moves its owner along y in two ways: step() follows the finger directly, and update() runs the
 * glide that release() starts after a quick flick. A gesture runs press, step, release; the glide
 * advances only while update() is called. Both ways end in check_out_of_region(), which clamps y,
 * ends the motion and raises the stop. is_moving_ covers the drag past its threshold and the glide
 * after it, so a caller sees one motion.
 */
#include "stages/world/worldmap/util/util_scroll.h"

#include <algorithm>

#include "conf.h"
#include "logic/enums.h"
#include "runtime/core/loop.h"
#include "runtime/display/container.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"

namespace stages::world::worldmap::util {

namespace {
constexpr double UNSET = -1;
}

util_scroll::util_scroll(const std::shared_ptr<rt::container>& in_owner) : owner_(in_owner) {}

void util_scroll::add_event() {
    auto owner = owner_.lock();
    if (!owner || touch_listener_.active()) return;
    touch_listener_ = owner->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) { on_touch(in_event); });
}

void util_scroll::remove_event() { touch_listener_.reset(); }

void util_scroll::on_touch(rt::event& in_event) {
    auto owner = owner_.lock();
    if (!owner) return;
    const rt::touch* touch = rt::get_touch(in_event, owner.get());
    if (!touch) return;
    const double y = touch->global_y / logic::enums::RESOLUTION_RATIO;
    switch (touch->phase) {
        case rt::touch_phase::began: press(y); break;
        case rt::touch_phase::moved: step(y); break;
        case rt::touch_phase::ended: release(y); break;
        default: break;
    }
}

// Also called by step() on a change of direction, so that time, start point and drag distance
// begin anew there. A glide caught by the finger ends here without an EVENT_STOP of its own.
void util_scroll::press(double in_y) {
    click_start_time_ = rt::loop::current().time().now_ms();
    total_drag_distance_ = 0;
    clear_motion();
    click_start_pos_ = {0, in_y};
    prev_pos_ = {0, in_y};
}

void util_scroll::step(double in_y) {
    auto owner = owner_.lock();
    if (!owner) return;
    // Both parts are tested because x is 0 during a gesture, so a real y of -1 is not taken for
    // unset.
    const double dy = UNSET == prev_pos_.y && UNSET == prev_pos_.x ? 0 : in_y - prev_pos_.y;
    // A flick is judged from the last change of direction.
    if (0 != prev_delta_y_ && 0 != dy && (dy > 0) != (prev_delta_y_ > 0)) press(in_y);
    prev_delta_y_ = dy;
    if (!is_moving_) {
        total_drag_distance_ += std::abs(dy);
        if (MIN_DRAG_DISTANCE <= total_drag_distance_) is_moving_ = true;
    }
    owner->set_y(owner->y() + dy);
    // Past an end the finger moves nothing until it comes back over the
    // point where the end was reached.
    if (check_out_of_region()) return;
    prev_pos_ = {0, in_y};
    dispatch_event(EVENT_MOVE, rt::payload_record{{"data", rt::payload{}}});
}

void util_scroll::release(double in_y) {
    const bool was_drag = is_moving_;
    bool flick = false;
    if (was_drag) {
        const double t = (rt::loop::current().time().now_ms() - click_start_time_) * 0.001;
        const double d = in_y - click_start_pos_.y;
        if (MAX_DRAG_TIME >= t && 0 != d && 0 < t) {
            const double factor = conf::is_mobile() ? MOBILE_FLICK_FACTOR : 1;
            // A drag of 100 units in 0.2 s gives a velocity of 500 per second, or 850 on mobile,
            // and an equal accel_ against it. No stop is raised yet: update() or the range check
            // does that when the glide ends.
            velocity_ = std::clamp(d * factor / t, -MAX_VELOCITY, MAX_VELOCITY);
            accel_ = -velocity_ / 1;
            flick = true;
        }
    }
    if (!flick) {
        raise_stop(was_drag);
        clear_motion();
    }
    prev_pos_ = {UNSET, UNSET};
    click_start_pos_ = {UNSET, UNSET};
    click_start_time_ = 0;
    prev_delta_y_ = 0;
}

bool util_scroll::check_out_of_region() {
    auto owner = owner_.lock();
    if (!owner) return false;
    const double y = owner->y();
    if (y >= min_y_ && y <= max_y_) return false;
    owner->set_y(y < min_y_ ? min_y_ : max_y_);
    clear_motion();
    raise_stop(true);
    return true;
}

bool util_scroll::update(double in_seconds) {
    auto owner = owner_.lock();
    if (!owner || 0 == velocity_) return false;
    velocity_ += accel_ * in_seconds;
    owner->set_y(owner->y() + velocity_ * in_seconds);
    if (check_out_of_region()) return false;
    // The two start with opposite signs, so equal signs mean the glide has passed its rest: begun
    // at 500 with -500, it ends at a velocity of -8.
    if (0 == velocity_ || (velocity_ > 0) == (accel_ > 0)) {
        clear_motion();
        raise_stop(true);
    }
    return true;
}

void util_scroll::stop() { clear_motion(); }

void util_scroll::clear() {
    remove_event();
    owner_.reset();
}

void util_scroll::raise_stop(bool in_was_drag) {
    dispatch_event(EVENT_STOP, rt::payload_record{{"data", rt::payload(in_was_drag)}});
}

void util_scroll::clear_motion() {
    velocity_ = 0;
    accel_ = 0;
    is_moving_ = false;
}

}  // namespace stages::world::worldmap::util
