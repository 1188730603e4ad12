#pragma once
// Scales a display object once from one pair of scales to another about
// the centre of the box it had at the start (stars and check marks stamped
// in, bubbles, card flips). At the end, and on stop, the scales go back
// to 1: the callback is expected to hide or replace the target.
#include <functional>
#include <memory>

#include "runtime/anim/transitions.h"
#include "runtime/anim/tween.h"
#include "runtime/display/display_object.h"

namespace ui::tween {

class tween_scale {
public:
    using callback_fn = std::function<void()>;

    tween_scale() = default;
    ~tween_scale();
    tween_scale(const tween_scale&) = delete;
    tween_scale& operator=(const tween_scale&) = delete;

    // False for a null target.
    bool start(const std::shared_ptr<rt::display_object>& in_target, double in_start_sx, double in_start_sy,
               double in_end_sx = 1, double in_end_sy = 1, double in_duration = 1,
               rt::transition in_transition = rt::transition::linear, callback_fn in_callback = nullptr);
    // No callback; the position stays where the last frame put it. False
    // when never started.
    bool stop();
    bool is_playing() const { return is_playing_; }

private:
    void halt();

    std::shared_ptr<rt::tween> tween_;
    std::weak_ptr<rt::display_object> target_;
    double x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    bool is_playing_ = false;
    callback_fn callback_;
};

}  // namespace ui::tween
