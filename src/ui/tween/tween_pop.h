#pragma once
// The default popup animation: the content group grows from half size to
// full size while it fades in (back ease-out) and shrinks back while it
// fades out (cubic ease-out), staying centred on its box all the while and
// taking no touch while wholly faded out. A new start jumps to its own start
// values at once and drops the earlier callback.
#include <memory>

#include "runtime/display/display_object.h"
#include "ui/tween/tween_abstract.h"

namespace ui::tween {

class tween_pop : public tween_abstract {
public:
    static constexpr double SMALL_SCALE = 0.5;

    // The origin box is the target's position and size now.
    tween_pop(const std::shared_ptr<rt::display_object>& in_target, double in_show_duration, double in_hide_duration);

    bool start_show(callback_fn in_callback = nullptr) override;
    bool start_hide(callback_fn in_callback = nullptr) override;

private:
    void start(double in_scale_from, double in_scale_to, double in_alpha_from, double in_alpha_to,
               double in_duration, rt::transition in_transition, callback_fn in_callback);
    // Keeps the target centred on its box and touchable only while it shows.
    void follow(rt::display_object& io_target) const;

    std::weak_ptr<rt::display_object> target_;
    double show_duration_;
    double hide_duration_;
};

}  // namespace ui::tween
