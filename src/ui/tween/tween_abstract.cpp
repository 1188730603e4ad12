#include "ui/tween/tween_abstract.h"

#include "runtime/anim/juggler.h"

namespace ui::tween {

tween_abstract::~tween_abstract() { stop(); }

bool tween_abstract::start_show(callback_fn) { return false; }
bool tween_abstract::start_hide(callback_fn) { return false; }

bool tween_abstract::set_origin_info(double in_x, double in_y, double in_width, double in_height) {
    origin_x_ = in_x;
    origin_y_ = in_y;
    origin_width_ = in_width;
    origin_height_ = in_height;
    return true;
}

void tween_abstract::stop() {
    if (!tween_) return;
    rt::juggler::main().remove(tween_.get());
    tween_->stop();
    state_ = tween_enum::STATE_STOP;
}

void tween_abstract::complete() {
    stop();
    callback_fn done = std::move(callback_);
    callback_ = nullptr;
    // The callback may start a new animation on this tween or destroy its owner.
    if (done) done();
}

}  // namespace ui::tween
