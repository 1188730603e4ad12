/*
 * Drives the target's alpha with one reused tween, as a single fade or as a chain of blinks.
 * fade() and both blink steps go through run(), whose end handler completes the animation or
 * starts the next half blink. The target is held weakly and looked up at each run, so no further
 * step starts once it is gone.
 */
#include "ui/tween/tween_alpha.h"

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace ui::tween {

tween_alpha::tween_alpha(const std::shared_ptr<rt::display_object>& in_target, double in_duration, double in_delay,
                         double in_alpha_down, double in_alpha_up)
    : target_(in_target),
      delay_(in_delay),
      alpha_down_(in_alpha_down),
      alpha_up_(in_alpha_up),
      last_duration_(in_duration) {
    // Without a target no tween is made, which is what the start methods test before they answer
    // false.
    if (in_target) tween_ = std::make_shared<rt::tween>(in_target, in_duration, rt::transition::linear);
    duration_ = in_duration;
}

bool tween_alpha::start_show(callback_fn in_callback) {
    if (!tween_) return false;
    fade(alpha_down_, alpha_up_, tween_enum::STATE_PLAYING_SHOW, std::move(in_callback));
    return true;
}

bool tween_alpha::start_hide(callback_fn in_callback) {
    if (!tween_) return false;
    fade(alpha_up_, alpha_down_, tween_enum::STATE_PLAYING_HIDE, std::move(in_callback));
    return true;
}

bool tween_alpha::start(int in_repeat, callback_fn in_callback) {
    if (!tween_) return false;
    stop();
    repeat_ = in_repeat;
    blink_count_ = 0;
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING);
    blink_down();
    return true;
}

void tween_alpha::fade(double in_from, double in_to, unsigned in_state, callback_fn in_callback) {
    stop();
    if (auto target = target_.lock()) target->set_alpha(in_from);
    callback_ = std::move(in_callback);
    // Blinks take their length from here, so a new set_duration() value reaches them only through
    // a later fade.
    last_duration_ = duration_;
    set_state(in_state);
    run(in_to, duration_, 0, [this] { complete(); });
}

void tween_alpha::blink_down() {
    // No start alpha is set, so the first blink falls from whatever alpha the target has.
    run(alpha_down_, last_duration_, delay_, [this] { blink_up(); });
}

void tween_alpha::blink_up() {
    run(alpha_up_, last_duration_, 0, [this] {
        // Counted after the rise: with a repeat of 2 the first blink gives 1 and goes down again,
        // the second gives 2 and completes.
        ++blink_count_;
        if (REPEAT_FOREVER != repeat_ && blink_count_ >= repeat_) complete();
        else blink_down();
    });
}

void tween_alpha::run(double in_to, double in_duration, double in_delay, callback_fn in_on_end) {
    auto target = target_.lock();
    if (!target) return;
    tween_->reset(target, in_duration, rt::transition::linear);
    tween_->animate(rt::props::alpha(target), in_to).set_delay_sec(in_delay);
    // The tween belongs to this object, which takes it off the juggler when
    // destroyed, so the handler never runs into a gone tween_alpha.
    tween_->on_complete(std::move(in_on_end));
    rt::juggler::main().add(tween_);
}

}  // namespace ui::tween
