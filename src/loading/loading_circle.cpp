/*
 * Centres the loading animation and switches it on and off, with an optional fade at the end. Show
 * and hide first remove the running tweens, so an interrupted fade cannot later hide a circle that
 * was shown again.
 */
#include "loading/loading_circle.h"

#include <cmath>

#include "logic/enums.h"
#include "loading/overlay_fade.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"

namespace loading {

namespace {
constexpr double DESIGN_WIDTH = 768;
}  // namespace

loading_circle::loading_circle() : animation_(std::make_shared<loading_animation>()) {
    // With the width of 768 and a box of 150, x is 309.
    animation_->set_position(std::trunc((DESIGN_WIDTH - loading_animation::BOX_WIDTH) / 2),
                             std::trunc((logic::enums::HEIGHT - loading_animation::BOX_HEIGHT) / 2));
    add_child(animation_);
}

void loading_circle::show() {
    rt::juggler::main().remove_tweens(this);
    // During a fade the animation is still running, so it is not started anew. The flag must be
    // read before it is cleared.
    if (!fading_out_) animation_->play();
    fading_out_ = false;
    up_ = true;
    set_alpha(1);
    set_visible(true);
}

void loading_circle::hide(bool in_animate, std::function<void()> in_on_end) {
    rt::juggler::main().remove_tweens(this);
    if (!in_animate) {
        end_hide(in_on_end);
        return;
    }
    fading_out_ = true;
    fade_out(shared_from_this(), HIDE_DURATION, [this, in_on_end] { end_hide(in_on_end); });
}

void loading_circle::end_hide(const std::function<void()>& in_on_end) {
    fading_out_ = false;
    up_ = false;
    animation_->stop();
    set_visible(false);
    if (in_on_end) in_on_end();
}

}  // namespace loading
