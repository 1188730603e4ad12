#include "ui/tween/tween_scale.h"

#include "logic/util/util.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace ui::tween {

tween_scale::~tween_scale() { halt(); }

bool tween_scale::start(const std::shared_ptr<rt::display_object>& in_target, double in_start_sx, double in_start_sy,
                        double in_end_sx, double in_end_sy, double in_duration, rt::transition in_transition,
                        callback_fn in_callback) {
    if (!in_target) return false;
    if (!tween_) tween_ = std::make_shared<rt::tween>();
    halt();
    target_ = in_target;
    x_ = in_target->x();
    y_ = in_target->y();
    width_ = in_target->width();
    height_ = in_target->height();
    in_target->set_scale_x(in_start_sx);
    in_target->set_scale_y(in_start_sy);
    callback_ = std::move(in_callback);
    tween_->reset(in_target, in_duration, in_transition);
    tween_->animate(rt::props::scale_x(in_target), in_end_sx).animate(rt::props::scale_y(in_target), in_end_sy);
    // Both handlers belong to this object's tween, which it takes off the
    // juggler when destroyed.
    tween_->on_update([this] {
        if (auto t = target_.lock()) logic::util::util::set_center(t.get(), x_, y_, width_, height_, 1, 1);
    });
    tween_->on_complete([this] {
        stop();
        callback_fn done = std::move(callback_);
        callback_ = nullptr;
        if (done) done();
    });
    is_playing_ = true;
    rt::juggler::main().add(tween_);
    return true;
}

bool tween_scale::stop() {
    if (!tween_) return false;
    halt();
    is_playing_ = false;
    if (auto t = target_.lock()) t->set_scale(1);
    return true;
}

void tween_scale::halt() {
    if (!tween_) return;
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
}

}  // namespace ui::tween
