/*
 * Wraps one clip that is hidden until show() and hides itself through the clip's completion event.
 */
#include "tutorial/ui/tools/arrow.h"

#include "tutorial/ui/tools/animation.h"

namespace tutorial::ui::tools {

void arrow::init() {
    deco_ = make_animation(*this, FILE, ARMATURE);
    complete_ = deco_->add_listener(::ui::gpu::decoration::EVENT_ANI_COMPLETE, [this](rt::event&) { hide(); });
    deco_->hide();
    set_touchable(false);
}

void arrow::show(double in_x, double in_y) {
    set_position(in_x, in_y);
    if (deco_) deco_->show();
    set_visible(true);
}

void arrow::hide() {
    if (deco_) deco_->hide();
    set_visible(false);
}

void arrow::clear() {
    // The listener calls back into this arrow, so it is dropped before the clip is released.
    complete_.reset();
    deco_ = clear_animation(deco_);
}

}  // namespace tutorial::ui::tools
