#pragma once
// Fades a display object in or out, or makes it blink between two alphas
// a given number of times (or until stopped). Popups that fade instead of
// popping use it as their show and hide animation.
#include <memory>

#include "runtime/display/display_object.h"
#include "ui/tween/tween_abstract.h"

namespace ui::tween {

class tween_alpha : public tween_abstract {
public:
    static constexpr int REPEAT_FOREVER = -1;

    explicit tween_alpha(const std::shared_ptr<rt::display_object>& in_target, double in_duration = 0.3,
                         double in_delay = 0, double in_alpha_down = 0, double in_alpha_up = 1);

    // From the low alpha up to the high one over the duration.
    bool start_show(callback_fn in_callback = nullptr) override;
    // From the high alpha down to the low one.
    bool start_hide(callback_fn in_callback = nullptr) override;
    // Blinks: down after the blink delay, then up, each as long as the last
    // fade; a count of N gives N blinks (0 gives one), REPEAT_FOREVER blinks
    // until stop(). The callback follows the last blink.
    bool start(int in_repeat = REPEAT_FOREVER, callback_fn in_callback = nullptr);

    int blink_count() const { return blink_count_; }

private:
    void fade(double in_from, double in_to, unsigned in_state, callback_fn in_callback);
    void blink_down();
    void blink_up();
    // Runs the value tween on the target's alpha towards in_to.
    void run(double in_to, double in_duration, double in_delay, callback_fn in_on_end);

    std::weak_ptr<rt::display_object> target_;
    double delay_;
    double alpha_down_;
    double alpha_up_;
    double last_duration_;
    int repeat_ = REPEAT_FOREVER;
    int blink_count_ = 0;
};

}  // namespace ui::tween
