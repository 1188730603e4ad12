#pragma once
// One pair of the chaser's eyes: two pictures of the "ingame" atlas that,
// once shown, fade in and then glow on and off without end.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"

namespace ui::tween {
class tween_alpha;
}

namespace obj::character::chaser {

class chaser_eye : public rt::container {
public:
    static constexpr double GLOW_DURATION = 1;
    static constexpr double LOW_ALPHA = 0.3;
    static constexpr double HIGH_ALPHA = 1;

    chaser_eye(const std::string& in_left, double in_left_x, double in_left_y, const std::string& in_right,
               double in_right_x, double in_right_y);
    ~chaser_eye() override;

    // From 0.3 up to 1 in 1 s, then between 1 and 0.3 without end; visible.
    void show();
    // Stops the glow; invisible. A later show starts it again.
    void hide();
    // Releases both pictures and the glow; true.
    bool clear();

private:
    std::shared_ptr<rt::image> img_eye_l_;
    std::shared_ptr<rt::image> img_eye_r_;
    // Made on the first show, once the pair is owned and can be its target.
    std::unique_ptr<ui::tween::tween_alpha> tween_;
};

}  // namespace obj::character::chaser
