/*
 * Plays one of three inner tweens on a single target and reports its end as its own. A start stops
 * the other inner tweens, stores the callback and the playing state, and then runs one tween whose
 * own callback is finish(). A show ends at origin_x_ and origin_y_, so these must be current
 * before it starts.
 */
#include "stages/game/result/survival/fall_or_fade.h"

#include "ui/tween/tween_enum.h"

namespace stages::game::result::survival {

using ui::tween::tween_enum;
using position = ui::tween::tween_move::position;

fall_or_fade::fall_or_fade(const std::shared_ptr<rt::display_object>& in_target)
    : target_(in_target), fade_(in_target, FADE_DURATION) {}

void fall_or_fade::finish() {
    // The moves are the inner tweens' own: the base has no tween to stop.
    set_state(tween_enum::STATE_STOP);
    complete();
}

// With the target gone it returns false before the callback or the state is touched.
bool fall_or_fade::start_show(callback_fn in_callback) {
    auto target = target_.lock();
    if (!target) return false;
    fade_.stop();
    if (fall_in_) fall_in_->stop();
    if (slide_out_) slide_out_->stop();
    const position here{origin_x_, origin_y_};
    const position above{origin_x_, -origin_height_};
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING_SHOW);
    if (!fall_) {
        target->set_position(here.x, here.y);
        return fade_.start_show([this] { finish(); });
    }
    // A fade cut short can leave the target half transparent, and the fall only moves it.
    target->set_alpha(1);
    // Made once: a tween is never replaced from inside its own callback.
    if (!fall_in_)
        fall_in_ = std::make_unique<ui::tween::tween_move>(target, FALL_DURATION, above, here,
                                                           rt::transition::ease_out_back, here, above,
                                                           rt::transition::linear);
    // The kept tween was built with the places of its first use, so each show hands it the current
    // ones.
    fall_in_->set_info(above, here, here, above);
    return fall_in_->start_show([this] { finish(); });
}

bool fall_or_fade::start_hide(callback_fn in_callback) {
    auto target = target_.lock();
    if (!target) return false;
    fade_.stop();
    if (fall_in_) fall_in_->stop();
    // It leaves from where it stands.
    const position here{target->x(), target->y()};
    // An unscaled target 600 high ends at y -600, its bottom edge on its parent's top.
    const position above{target->x(), -origin_height_};
    if (!slide_out_)
        slide_out_ = std::make_unique<ui::tween::tween_move>(target, SLIDE_DURATION, here, here, rt::transition::linear,
                                                             here, above, rt::transition::ease_in_back);
    // The show half stays in place (here to here); only the hide half moves.
    slide_out_->set_info(here, here, here, above);
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING_HIDE);
    return slide_out_->start_hide([this] { finish(); });
}

}  // namespace stages::game::result::survival
