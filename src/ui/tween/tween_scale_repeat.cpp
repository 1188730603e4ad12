#include "ui/tween/tween_scale_repeat.h"

#include "logic/util/util.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace ui::tween {

tween_scale_repeat::tween_scale_repeat(const std::shared_ptr<rt::display_object>& in_target, double in_small_scale,
                                       double in_up_scale, double in_duration, double in_x, double in_y,
                                       bool in_is_repeat)
    : target_(in_target),
      small_scale_(in_small_scale),
      up_scale_(in_up_scale),
      duration_(in_duration),
      x_(in_x),
      y_(in_y),
      is_repeat_(in_is_repeat) {
    if (!in_target) return;
    width_ = in_target->width();
    height_ = in_target->height();
    scale_x_ = in_target->scale_x();
    scale_y_ = in_target->scale_y();
    tween_ = std::make_shared<rt::tween>(in_target, in_duration, rt::transition::linear);
}

tween_scale_repeat::~tween_scale_repeat() { halt(); }

bool tween_scale_repeat::start_up(double in_duration, rt::transition in_easing, bool in_need_center_pos) {
    need_center_pos_ = in_need_center_pos;
    return run_phase(true, 0 == in_duration ? duration_ : in_duration, in_easing, true);
}

bool tween_scale_repeat::start_down() { return run_phase(false, duration_, rt::transition::linear, false); }

bool tween_scale_repeat::restart_up() {
    if (!tween_) return false;
    const double spent = tween_->current_sec();
    return run_phase(true, duration_ - spent, rt::transition::linear, true);
}

void tween_scale_repeat::set_target(double in_x, double in_y) {
    x_ = in_x;
    y_ = in_y;
}

bool tween_scale_repeat::run_phase(bool in_up, double in_duration, rt::transition in_transition,
                                   bool in_move_to_origin) {
    if (!tween_) return false;
    auto target = target_.lock();
    if (!target) return false;
    halt();
    const double scale = in_up ? up_scale_ : small_scale_;
    tween_->reset(target, in_duration, in_transition);
    tween_->animate(rt::props::scale_x(target), scale).animate(rt::props::scale_y(target), scale);
    if (in_move_to_origin) tween_->animate(rt::props::x(target), x_).animate(rt::props::y(target), y_);
    // The handlers belong to this object's tween, which it takes off the
    // juggler when destroyed or cleared.
    if (need_center_pos_) {
        tween_->on_update([this] {
            if (auto t = target_.lock())
                logic::util::util::set_center(t.get(), x_, y_, width_, height_, scale_x_, scale_y_);
        });
    }
    tween_->on_complete([this, in_up] { on_phase_end(in_up); });
    is_playing_ = true;
    rt::juggler::main().add(tween_);
    return true;
}

void tween_scale_repeat::on_phase_end(bool in_was_up) {
    if (!is_repeat_) {
        stop(false);
        return;
    }
    if (in_was_up) start_down();
    else run_phase(true, duration_, rt::transition::linear, true);
}

bool tween_scale_repeat::stop(bool in_is_restore) {
    if (!tween_) return false;
    halt();
    is_playing_ = false;
    if (in_is_restore) {
        if (auto t = target_.lock()) {
            t->set_position(x_, y_);
            t->set_scale_x(scale_x_);
            t->set_scale_y(scale_y_);
        }
    }
    return true;
}

void tween_scale_repeat::clear() {
    // Off the juggler too, so no handler of a cleared pulse runs later.
    halt();
    tween_ = nullptr;
}

void tween_scale_repeat::halt() {
    if (!tween_) return;
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
}

}  // namespace ui::tween
