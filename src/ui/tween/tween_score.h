#pragma once
// Counts an integer towards a target over a fixed time, reporting every
// new value (the score display of the game HUD). The count is cut toward
// zero, so several values can be passed over in one frame; the last report
// is always the target.
#include <cstdint>
#include <functional>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/core/liveness.h"

namespace ui::tween {

class tween_score {
public:
    using callback_fn = std::function<void(std::int64_t)>;

    explicit tween_score(double in_duration = 0.5);
    ~tween_score();
    tween_score(const tween_score&) = delete;
    tween_score& operator=(const tween_score&) = delete;

    void set_callback(callback_fn in_callback) { callback_ = std::move(in_callback); }
    // Counts from the present value to the target over the full duration;
    // false when the target is the present value.
    bool set_value(std::int64_t in_target);
    // Present and last reported values to 0; a count in progress goes on.
    bool reset();
    // Takes the count off the juggler; false when none was ever started.
    bool stop();

    // The counted value.
    std::int64_t tween_score_ = 0;

private:
    void on_update();

    double duration_;
    std::int64_t last_score_ = 0;
    callback_fn callback_;
    std::shared_ptr<rt::tween> tween_;
    // Liveness of the counter for the tween: it dies with this object.
    rt::liveness alive_;
};

}  // namespace ui::tween
