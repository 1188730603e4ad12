/*
 * Joins two tweens on one target, a pop for showing and an alpha fade for hiding. Each start stops
 * the other tween first, so the two do not work on the group together, and the shared state
 * returns to stopped before the caller's callback runs.
 */
#include "ui/popups/book_cover/pop_in_fade_out.h"

namespace ui::popups::book_cover {

pop_in_fade_out::pop_in_fade_out(const std::shared_ptr<rt::display_object>& in_target, double in_duration)
    : target_(in_target), pop_(in_target, in_duration, in_duration), fade_(in_target, in_duration) {}

bool pop_in_fade_out::start_show(callback_fn in_callback) {
    fade_.stop();
    // The box is handed on at every start, so a position refreshed since the last show is taken
    // up.
    pop_.set_origin_info(origin_x_, origin_y_, origin_width_, origin_height_);
    set_state(tween::tween_enum::STATE_PLAYING_SHOW);
    return pop_.start_show([this, in_callback] {
        set_state(tween::tween_enum::STATE_STOP);
        if (in_callback) in_callback();
    });
}

bool pop_in_fade_out::start_hide(callback_fn in_callback) {
    pop_.stop();
    // The fade starts from the full look, wherever the pop was stopped.
    if (auto target = target_.lock()) {
        target->set_scale(1);
        target->set_position(origin_x_, origin_y_);
    }
    set_state(tween::tween_enum::STATE_PLAYING_HIDE);
    return fade_.start_hide([this, in_callback] {
        set_state(tween::tween_enum::STATE_STOP);
        if (in_callback) in_callback();
    });
}

}  // namespace ui::popups::book_cover
