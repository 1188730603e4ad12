#pragma once
// The puff the heroine kicks up behind her each time she sets off sideways:
// it drifts away from her and fades out over a second.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"

namespace stages::game::effect {

class dust : public rt::container {
public:
    static constexpr double DRIFT_SEC = 1;
    static constexpr double DRIFT = 50;

    dust();

    // in_direction 1 drifts left, -1 (mirrored) drifts right.
    void show(double in_x, double in_y, double in_direction);
    void hide();
    void clear();

private:
    void stop_drift();

    std::shared_ptr<rt::tween> drift_ = std::make_shared<rt::tween>();
};

}  // namespace stages::game::effect
