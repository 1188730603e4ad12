#include "ui/tween/tween_pop.h"

#include "logic/util/util.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace ui::tween {

tween_pop::tween_pop(const std::shared_ptr<rt::display_object>& in_target, double in_show_duration,
                     double in_hide_duration)
    : target_(in_target), show_duration_(in_show_duration), hide_duration_(in_hide_duration) {
    tween_ = std::make_shared<rt::tween>(in_target, in_show_duration, rt::transition::linear);
    if (in_target) set_origin_info(in_target->x(), in_target->y(), in_target->width(), in_target->height());
}

bool tween_pop::start_show(callback_fn in_callback) {
    if (!tween_) return false;
    start(SMALL_SCALE, 1, 0, 1, show_duration_, rt::transition::ease_out_back, std::move(in_callback));
    set_state(tween_enum::STATE_PLAYING_SHOW);
    return true;
}

bool tween_pop::start_hide(callback_fn in_callback) {
    if (!tween_) return false;
    start(1, SMALL_SCALE, 1, 0, hide_duration_, rt::transition::ease_out, std::move(in_callback));
    set_state(tween_enum::STATE_PLAYING_HIDE);
    return true;
}

void tween_pop::start(double in_scale_from, double in_scale_to, double in_alpha_from, double in_alpha_to,
                      double in_duration, rt::transition in_transition, callback_fn in_callback) {
    auto target = target_.lock();
    if (!target) return;
    target->set_scale(in_scale_from);
    target->set_alpha(in_alpha_from);
    // The start values hold from this very moment, not from the first
    // tween step: a touch before it must find the content where it is drawn.
    follow(*target);
    tween_->reset(target, in_duration, in_transition);
    tween_->animate(rt::props::scale_x(target), in_scale_to)
        .animate(rt::props::scale_y(target), in_scale_to)
        .animate(rt::props::alpha(target), in_alpha_to);
    // The tween belongs to this object, which stops it when destroyed, so
    // its handlers never run into a gone tween_pop.
    tween_->on_update([this] {
        if (auto t = target_.lock()) follow(*t);
    });
    tween_->on_complete([this] { complete(); });
    callback_ = std::move(in_callback);
    rt::juggler::main().add(tween_);
}

void tween_pop::follow(rt::display_object& io_target) const {
    logic::util::util::set_center(&io_target, origin_x_, origin_y_, origin_width_, origin_height_, 1, 1);
    // Touches count on invisible content, so content faded out entirely
    // (a pop-in not yet begun) must take none.
    io_target.set_touchable(io_target.alpha() > 0);
}

}  // namespace ui::tween
