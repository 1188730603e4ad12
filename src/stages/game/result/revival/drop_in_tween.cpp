/*
 * Moves one display object in by a slide from above the screen and out by a rise or a fade,
 * leaving the motion itself to inner tweens. Each start stops the opposite motion, keeps the
 * caller's callback and sets the playing state. The inner tween then ends in finish(), which marks
 * the stop and completes the whole.
 */
#include "stages/game/result/revival/drop_in_tween.h"

#include "ui/tween/tween_enum.h"

namespace stages::game::result::revival {

using ui::tween::tween_enum;
using position = ui::tween::tween_move::position;

drop_in_tween::drop_in_tween(const std::shared_ptr<rt::display_object>& in_target)
    : target_(in_target), fade_(in_target, FADE_DURATION) {}

void drop_in_tween::finish() {
    // The moves are the inner tweens' own: the base has no tween to stop.
    set_state(tween_enum::STATE_STOP);
    complete();
}

bool drop_in_tween::start_show(callback_fn in_callback) {
    // The target is held weakly: once it is gone, the start returns false and the callback is
    // neither kept nor called.
    auto target = target_.lock();
    if (!target) return false;
    fade_.stop();
    // An earlier fade out can leave the target transparent, and the slide would then run unseen.
    target->set_alpha(1);
    const position here{origin_x_, origin_y_};
    // With an origin height of 900 the slide begins at y = -900.
    const position above{origin_x_, -origin_height_};
    if (rise_out_) rise_out_->stop();
    if (!slide_in_)
        slide_in_ = std::make_unique<ui::tween::tween_move>(target, SLIDE_DURATION, above, here,
                                                            rt::transition::ease_out_back, here, above,
                                                            rt::transition::linear);
    // The tween is kept between shows, so its end points are set again from the current origin.
    slide_in_->set_info(above, here, here, above);
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING_SHOW);
    return slide_in_->start_show([this] { finish(); });
}

bool drop_in_tween::start_hide(callback_fn in_callback) {
    auto target = target_.lock();
    if (!target) return false;
    if (slide_in_) slide_in_->stop();
    if (rise_out_) rise_out_->stop();
    fade_.stop();
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING_HIDE);
    if (!rise_) return fade_.start_hide([this] { finish(); });
    // It rises from where it stands.
    const position here{target->x(), target->y()};
    const position above{target->x(), -origin_height_};
    // Made once: a tween is never replaced from inside its own callback.
    if (!rise_out_)
        rise_out_ = std::make_unique<ui::tween::tween_move>(target, SLIDE_DURATION, here, here, rt::transition::linear,
                                                            here, above, rt::transition::ease_in_back);
    rise_out_->set_info(here, here, here, above);
    return rise_out_->start_hide([this] { finish(); });
}

}  // namespace stages::game::result::revival
