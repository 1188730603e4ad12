/*
 * Joins two tweens into one motion: an alpha fade for showing and a move upwards for hiding. Each
 * start stops the other tween first, keeps the caller's callback and sets the playing state;
 * finish() then sets the stop state and completes. The slide is built anew for each hide, because
 * its start is the target's place at that moment.
 */
#include "stages/game/result/fail/fade_in_slide_out.h"

#include "ui/tween/tween_enum.h"

namespace stages::game::result::fail {

using ui::tween::tween_enum;

fade_in_slide_out::fade_in_slide_out(const std::shared_ptr<rt::display_object>& in_target, double in_fade_duration,
                                     double in_slide_duration, double in_height)
    : target_(in_target), fade_(in_target, in_fade_duration), slide_duration_(in_slide_duration), height_(in_height) {}

void fade_in_slide_out::finish() {
    // The moves are the inner tweens' own: the base has no tween to stop.
    set_state(tween_enum::STATE_STOP);
    complete();
}

bool fade_in_slide_out::start_show(callback_fn in_callback) {
    if (slide_) slide_->stop();
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING_SHOW);
    return fade_.start_show([this] { finish(); });
}

bool fade_in_slide_out::start_hide(callback_fn in_callback) {
    auto target = target_.lock();
    // The target is held weakly; once it is gone nothing starts and the callback is not kept.
    if (!target) return false;
    fade_.stop();
    // It leaves from where it stands.
    const ui::tween::tween_move::position here{target->x(), target->y()};
    const ui::tween::tween_move::position above{target->x(), -height_};
    // The show half stays at one point; only the hide half moves. With a height of 700 it ends at
    // y -700.
    slide_ = std::make_unique<ui::tween::tween_move>(target, slide_duration_, here, here, rt::transition::linear, here,
                                                     above, rt::transition::ease_in_back);
    callback_ = std::move(in_callback);
    set_state(tween_enum::STATE_PLAYING_HIDE);
    return slide_->start_hide([this] { finish(); });
}

}  // namespace stages::game::result::fail
