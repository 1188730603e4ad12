#pragma once
// Pulses a display object's scale between a small and an up scale, one
// phase after the other until stopped (call-to-action buttons, active
// items), or plays a single up phase (tiles springing up). With centring
// on, the object stays centred on the box recorded at construction.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/anim/transitions.h"
#include "runtime/display/display_object.h"

namespace ui::tween {

class tween_scale_repeat {
public:
    // The origin position is the caller's, not read from the target.
    tween_scale_repeat(const std::shared_ptr<rt::display_object>& in_target, double in_small_scale,
                       double in_up_scale, double in_duration, double in_x, double in_y, bool in_is_repeat = true);
    ~tween_scale_repeat();
    tween_scale_repeat(const tween_scale_repeat&) = delete;
    tween_scale_repeat& operator=(const tween_scale_repeat&) = delete;

    // One up phase to the up scale and the origin position; a duration of
    // 0 means the phase duration.
    bool start_up(double in_duration = 0, rt::transition in_easing = rt::transition::linear,
                  bool in_need_center_pos = true);
    // One linear down phase to the small scale.
    bool start_down();
    bool start() { return start_down(); }
    // A linear up phase for what is left of the phase duration (after the
    // origin position has changed).
    bool restart_up();
    void set_target(double in_x, double in_y);
    void set_duration(double in_seconds) { duration_ = in_seconds; }
    // With in_is_restore the target gets back its origin position and scales.
    bool stop(bool in_is_restore);
    // Lets the tween go; later calls answer false.
    void clear();
    bool is_playing() const { return is_playing_; }

private:
    bool run_phase(bool in_up, double in_duration, rt::transition in_transition, bool in_move_to_origin);
    void on_phase_end(bool in_was_up);
    void halt();

    std::shared_ptr<rt::tween> tween_;
    std::weak_ptr<rt::display_object> target_;
    double small_scale_;
    double up_scale_;
    double duration_;
    double x_, y_;
    double width_ = 0, height_ = 0;
    double scale_x_ = 1, scale_y_ = 1;
    bool is_repeat_;
    bool is_playing_ = false;
    bool need_center_pos_ = true;
};

}  // namespace ui::tween
