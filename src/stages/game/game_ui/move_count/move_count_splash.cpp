/*
 * Shows a count as a short sequence: 0.3 s of popping up, a 0.3 s wait and a 0.3 s fade, after
 * which hide() runs. A new refresh() cuts the sequence short and starts it from the beginning.
 */
#include "stages/game/game_ui/move_count/move_count_splash.h"

#include <string>

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/game_ui/move_count/count_face.h"

namespace stages::game::game_ui::move_count {

namespace {
constexpr double TEXT_SIZE = 64;
constexpr std::int32_t LAST_FEW = 5;
constexpr std::int32_t LAST_TENS = 30;
}  // namespace

move_count_splash::move_count_splash() : text_(add_count_face(*this, "game/ui/move_count/big", TEXT_SIZE)) {
    set_touchable(false);
    rt::container::set_visible(false);
}

bool move_count_splash::is_splash_count(std::int32_t in_moves_left) {
    // Without this test -1, the value for no limit, would pass as one of the last few.
    if (in_moves_left < 0) return false;
    return in_moves_left <= LAST_FEW || (in_moves_left <= LAST_TENS && 0 == in_moves_left % 10);
}

bool move_count_splash::refresh(std::int32_t in_count) {
    if (-1 == in_count) {
        if (text_) text_->set_text("");
        rt::container::set_visible(false);
        return false;
    }
    // A fade left over from the previous number would otherwise go on and hide the new one.
    stop_animation();
    if (text_) text_->set_text(std::to_string(in_count));
    // The scale goes back to 1 before the width is read, so a pop cut short cannot upset the
    // centring. A width of 168 gives x = 300.
    set_scale(1);
    set_position((SCREEN_WIDTH - width()) / 2, Y);
    set_alpha(1);
    rt::container::set_visible(true);
    pop_.start(self<rt::display_object>(), 0, 0, 1, 1, POP_SEC, rt::transition::ease_out_back, [this] {
        if (!fade_) return;
        auto me = self<rt::display_object>();
        fade_->reset(me, FADE_SEC, rt::transition::linear);
        fade_->set_delay_sec(FADE_DELAY_SEC);
        fade_->animate(rt::props::alpha(me), 0);
        fade_->on_complete([this] { hide(); });
        rt::juggler::main().add(fade_);
    });
    return true;
}

void move_count_splash::hide() {
    stop_animation();
    // The fade ends at alpha 0, so the alpha is put back here.
    set_alpha(1);
    rt::container::set_visible(false);
}

void move_count_splash::clear() {
    stop_animation();
    fade_.reset();
    remove_children(true);
    text_.reset();
}

void move_count_splash::stop_animation() {
    pop_.stop();
    if (!fade_) return;
    rt::juggler::main().remove(fade_.get());
    fade_->stop();
}

}  // namespace stages::game::game_ui::move_count
