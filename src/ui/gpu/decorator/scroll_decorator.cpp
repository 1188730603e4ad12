#include "ui/gpu/decorator/scroll_decorator.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "common_lib/event/gpu/common_event.h"
#include "conf.h"
#include "logic/enums.h"
#include "logic/game/game_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "runtime/display/touch.h"
#include "ui/gpu/visual_component_enum.h"

namespace ui::gpu::decorator {

scroll_decorator::scroll_decorator(std::shared_ptr<visual_component> in_component)
    : decorator(std::move(in_component)) {
    const std::shared_ptr<rt::container> container = component_->sprite();
    if (!container) throw std::invalid_argument("[scrollh_decorator] sprite is null");
    measure_hit_rect();
    add_event();
}

// Where the list stands on the screen now, in design units. Pooled rows
// reach past a clipped viewport; only the viewport takes touches.
void scroll_decorator::measure_hit_rect() {
    const std::shared_ptr<rt::container> container = component_ ? component_->sprite() : nullptr;
    if (!container) return;
    const std::optional<rt::rect>& clip = container->clip_rect();
    const rt::rect px = clip ? container->transformation_to(nullptr).transform_rect(*clip) : container->bounds_in(nullptr);
    const double ratio = logic::enums::RESOLUTION_RATIO;
    rect_ = {px.x / ratio, px.y / ratio, px.width / ratio, px.height / ratio};
}

scroll_decorator::~scroll_decorator() = default;

void scroll_decorator::add_event() {
    if (!component_ || did_add_event_) return;
    const std::shared_ptr<rt::container> container = component_->sprite();
    if (!container) return;
    touch_listener_ = container->add_listener(rt::display_events::TOUCH, [this](rt::event& in_event) {
        on_touch(in_event);
    });
    did_add_event_ = true;
}

void scroll_decorator::remove_event() {
    if (!component_ || !component_->sprite()) return;
    touch_listener_.reset();
    did_add_event_ = false;
    stop();
}

bool scroll_decorator::stop() {
    stop_auto_move();
    total_auto_move_distance_ = 0;
    is_strong_auto_move_ = false;
    is_strong_auto_move_refresh_force_ = false;
    return true;
}

bool scroll_decorator::clear() {
    remove_event();
    // A list cleared first has no container left, so nothing above stopped.
    touch_listener_.reset();
    frame_listener_.reset();
    did_add_event_ = false;
    is_click_ = false;
    prev_pos_ = {-1, -1};
    rect_ = {};
    component_ = nullptr;
    return true;
}

void scroll_decorator::on_touch(rt::event& in_event) {
    if (!component_) return;
    const std::shared_ptr<rt::container> container = component_->sprite();
    const rt::touch* t = rt::get_touch(in_event, container.get());
    if (!t) return;
    const double x = t->global_x / logic::enums::RESOLUTION_RATIO;
    const double y = t->global_y / logic::enums::RESOLUTION_RATIO;
    switch (t->phase) {
        case rt::touch_phase::began:
            // The popup that holds the list may have been placed, or moved,
            // since the decorator was made. Edges count as inside.
            measure_hit_rect();
            if (x >= rect_.x && x <= rect_.x + rect_.width && y >= rect_.y && y <= rect_.y + rect_.height)
                click_start(x, y);
            break;
        case rt::touch_phase::moved: move(static_cast<int>(x), static_cast<int>(y)); break;
        case rt::touch_phase::ended: click_end(x, y); break;
        case rt::touch_phase::hover: break;
    }
}

void scroll_decorator::click_start(double in_x, double in_y) {
    is_click_ = true;
    click_start_time_ = now_ms();
    total_drag_distance_ = 0;
    stop_auto_move();
    click_start_pos_ = {in_x, in_y};
    prev_pos_ = {in_x, in_y};
}

unsigned scroll_decorator::move(int in_x, int in_y) {
    if (!is_click_) return 0;
    const double d = calc_move_distance(in_x, in_y);
    // A reversal measures the flick's time and travel from here on.
    if (0 != prev_move_elapsed_ && 0 > d * prev_move_elapsed_) click_start(in_x, in_y);
    prev_move_elapsed_ = d;
    if (!is_moving_) {
        total_drag_distance_ += std::abs(d);
        if (MIN_DRAG_DISTANCE <= total_drag_distance_) is_moving_ = true;
    }
    // The list follows the finger below the drag threshold too; it clamps
    // at its own ends.
    move_internal(d);
    prev_pos_ = {static_cast<double>(in_x), static_cast<double>(in_y)};
    return 1;
}

void scroll_decorator::click_end(double in_x, double in_y) {
    if (!is_click_) return;
    is_click_ = false;
    const bool flicking = start_auto_move(in_x, in_y);
    prev_pos_ = {-1, -1};
    click_start_pos_ = {-1, -1};
    click_start_time_ = 0;
    prev_move_elapsed_ = 0;
    if (!flicking) {
        stop_auto_move();
        // Sent last: a screen may clear the decorator from its listener.
        end_strong_auto_move(is_strong_auto_move_refresh_force_);
    }
}

bool scroll_decorator::start_auto_move(double in_x, double in_y) {
    if (!is_moving_) return false;
    const double t = static_cast<double>(now_ms() - click_start_time_) * 0.001;
    if (MAX_DRAG_TIME < t) return false;
    const double distance = calc_drag_dist(in_x, in_y);
    if (0 == distance) return false;
    const double factor = conf::is_mobile() ? MOBILE_VEC_FACTOR : 1;
    // A release in the very millisecond of the start divides by zero; the
    // clamp turns that into the fastest flick.
    const double speed = std::clamp(distance * factor / t, -MAX_AUTO_MOVE_VEC, MAX_AUTO_MOVE_VEC);
    const double dt = logic::game::game_manager::getInstance().elapsed_time();
    const unsigned result = move_internal(speed * dt);
    if (visual_component_enum::MOVE_RESULT_FAIL == result) {
        send_strong_auto_move(false, true);
        return false;
    }
    if (visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END == result) return false;
    velocity_ = speed;
    accel_ = -speed / AUTO_MOVE_STOP_TIME;
    const bool strong = STRONG_AUTO_MOVE_VEC < std::abs(speed);
    if (!strong) {
        // A weaker flick caught a strong one: its end must ask for a refresh.
        if (is_strong_auto_move_) is_strong_auto_move_refresh_force_ = true;
        is_strong_auto_move_ = false;
    } else {
        is_strong_auto_move_ = true;
    }
    frame_listener_ = component_->sprite()->add_listener(rt::display_events::ENTER_FRAME,
                                                         [this](rt::event&) { on_auto_move_frame(); });
    if (strong) send_strong_auto_move(true, false);
    return true;
}

void scroll_decorator::on_auto_move_frame() {
    if (0 == velocity_) {
        stop_auto_move();
        end_strong_auto_move(false);
        return;
    }
    const double dt = logic::game::game_manager::getInstance().elapsed_time();
    velocity_ += accel_ * dt;
    const double step = velocity_ * dt;
    const unsigned result = move_internal(step);
    if (visual_component_enum::MOVE_RESULT_FAIL == result) {
        stop_auto_move();
        end_strong_auto_move(true);
        return;
    }
    if (visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END == result) {
        stop_auto_move();
        if (is_strong_auto_move_) end_strong_auto_move(is_strong_auto_move_refresh_force_);
        return;
    }
    total_auto_move_distance_ += step;
    // At rest once the speed has reached or crossed zero; that frame's step,
    // taken with the crossed speed, has already been applied.
    if (0 != accel_ && !(0 > velocity_ * accel_)) {
        stop_auto_move();
        end_strong_auto_move(is_strong_auto_move_refresh_force_);
    }
}

void scroll_decorator::stop_auto_move() {
    frame_listener_.reset();
    accel_ = 0;
    velocity_ = 0;
    is_moving_ = false;
}

void scroll_decorator::end_strong_auto_move(bool in_forced) {
    if (!in_forced && !is_strong_auto_move_) return;
    const bool need_refresh = in_forced || 0 != total_auto_move_distance_;
    total_auto_move_distance_ = 0;
    is_strong_auto_move_ = false;
    is_strong_auto_move_refresh_force_ = false;
    send_strong_auto_move(false, need_refresh);
}

void scroll_decorator::send_strong_auto_move(bool in_is_start, bool in_need_refresh) {
    common_lib::event::gpu::common_event event(
        EVENT_STRONG_AUTO_MOVE, rt::payload(rt::payload_record{{"is_start", in_is_start}, {"need_refresh", in_need_refresh}}));
    dispatch(event);
}

unsigned scroll_decorator::move_component(int in_dx, int in_dy) {
    if (!component_) return visual_component_enum::MOVE_RESULT_FAIL_ALREADY_END;
    return component_->move(in_dx, in_dy);
}

std::int64_t scroll_decorator::now_ms() const { return rt::loop::current().time().timer_ms(); }

}  // namespace ui::gpu::decorator
