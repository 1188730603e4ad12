#pragma once
// One press spring on one display object: the object snaps to 80 % of its
// size and springs back to full size with a wobble, scaled about the centre
// of the box it had when the spring was made. A step is one displayed
// frame, so the spring counts frames, not time. The object is held weakly:
// once it is gone or disposed the spring ends without touching it.
#include <memory>

#include "runtime/display/display_object.h"

namespace ui::tween {

class tween_button {
public:
    static constexpr double START_SCALE = 0.8;
    static constexpr double SPRING_VX = 0.2;
    static constexpr double SPRING_VY = 0.1;
    static constexpr double FRICTION = 0.91;
    static constexpr double STOP_VALUE = 0.001;

    // Records the target's box and scales, then starts.
    explicit tween_button(const std::shared_ptr<rt::display_object>& in_target);

    // Both scales to the start scale and both speeds to 0; the position is
    // left for the next step. False without a target.
    bool start();
    // One step; false once the spring has ended or has no target.
    bool update(double in_elapsed);

    // The target while the spring runs, null after its end.
    std::shared_ptr<rt::display_object> target() const;
    bool is_target(const rt::display_object* in_object) const;

private:
    // Puts the target back exactly as recorded and forgets it.
    void finish(rt::display_object& io_target);
    void forget();

    std::weak_ptr<rt::display_object> target_;
    const rt::display_object* target_key_ = nullptr;
    double origin_x_ = -1;
    double origin_y_ = -1;
    double origin_width_ = -1;
    double origin_height_ = -1;
    double origin_scale_x_ = -1;
    double origin_scale_y_ = -1;
    double vx_ = 0;
    double vy_ = 0;
};

}  // namespace ui::tween
