/*
 * Moves the target along a straight line with one reused tween, for showing and for hiding. Both
 * start methods hand their own end points and transition to slide(), which places the target, runs
 * the tween and ends in complete(), where the stored callback is called.
 */
#include "ui/tween/tween_move.h"

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace ui::tween {

tween_move::tween_move(const std::shared_ptr<rt::display_object>& in_target, double in_duration,
                       const position& in_show_from, const position& in_show_to, rt::transition in_show_transition,
                       const position& in_hide_from, const position& in_hide_to, rt::transition in_hide_transition)
    : target_(in_target),
      show_from_(in_show_from),
      show_to_(in_show_to),
      hide_from_(in_hide_from),
      hide_to_(in_hide_to),
      show_transition_(in_show_transition),
      hide_transition_(in_hide_transition) {
    // A null target leaves tween_ empty, and both start methods then return false.
    if (in_target) tween_ = std::make_shared<rt::tween>(in_target, in_duration, rt::transition::linear);
    duration_ = in_duration;
}

bool tween_move::start_show(callback_fn in_callback) {
    if (!tween_) return false;
    slide(show_from_, show_to_, show_transition_, std::move(in_callback));
    return true;
}

bool tween_move::start_hide(callback_fn in_callback) {
    if (!tween_) return false;
    slide(hide_from_, hide_to_, hide_transition_, std::move(in_callback));
    return true;
}

void tween_move::set_info(const position& in_show_from, const position& in_show_to, const position& in_hide_from,
                          const position& in_hide_to) {
    // The points are only stored: a slide already running keeps its old end, and the next start
    // takes the new ones. The transitions stay as constructed.
    show_from_ = in_show_from;
    show_to_ = in_show_to;
    hide_from_ = in_hide_from;
    hide_to_ = in_hide_to;
}

void tween_move::slide(const position& in_from, const position& in_to, rt::transition in_transition,
                       callback_fn in_callback) {
    // Takes a running slide off the juggler before the tween is set up anew; its callback is
    // replaced below without being called.
    stop();
    auto target = target_.lock();
    if (!target) return;
    // Placed at once, so the target does not show at its old position until the first tween step.
    target->set_position(in_from.x, in_from.y);
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING);
    // The duration is read at each start, so set_duration() acts from the next slide on.
    tween_->reset(target, duration_, in_transition);
    tween_->animate(rt::props::x(target), in_to.x).animate(rt::props::y(target), in_to.y);
    // Capturing this is sound because the base destructor takes the tween off the juggler.
    tween_->on_complete([this] { complete(); });
    rt::juggler::main().add(tween_);
}

}  // namespace ui::tween
