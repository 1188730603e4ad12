/*
 * Shows a puff that slides aside while it fades, one at a time, with a single tween reused for
 * each. show() cancels the drift in progress and starts afresh, and the end of the tween hides the
 * puff; after clear() the tween is gone and show() does nothing.
 */
#include "stages/game/effect/dust.h"

#include "common_lib/image/image_manager.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/image.h"
#include "runtime/display/tween_props.h"

namespace stages::game::effect {

dust::dust() {
    set_touchable(false);
    set_visible(false);
    if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas("ingame", "game/ui/dust"))
        add_child(std::make_shared<rt::image>(tex));
}

void dust::show(double in_x, double in_y, double in_direction) {
    if (!drift_) return;
    stop_drift();
    set_position(in_x, in_y);
    set_scale_x(in_direction);
    set_alpha(1);
    set_visible(true);
    auto me = self<rt::display_object>();
    drift_->reset(me, DRIFT_SEC, rt::transition::linear);
    // With in_x at 200, direction 1 ends at 150 and direction -1 at 250.
    drift_->animate(rt::props::x(me), in_x - DRIFT * in_direction).animate(rt::props::alpha(me), 0);
    drift_->on_complete([this] { hide(); });
    rt::juggler::main().add(drift_);
}

void dust::hide() {
    stop_drift();
    set_visible(false);
}

void dust::clear() {
    stop_drift();
    drift_.reset();
    remove_children(true);
}

void dust::stop_drift() {
    if (!drift_) return;
    rt::juggler::main().remove(drift_.get());
    drift_->stop();
}

}  // namespace stages::game::effect
