#pragma once
// The bonus heart of a first three-star clear: it pops in beside the
// heroine and sends a copy of itself flying off to the top-left corner of
// the screen, where the hearts are counted.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/core/liveness.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"
#include "ui/tween/tween_scale.h"

namespace ui::figure {

class bonus_heart : public rt::container {
public:
    static constexpr double POP_DURATION = 0.5;
    static constexpr double FLY_DURATION = 0.8;
    static constexpr double FLY_RISE = 200;
    static constexpr double FLY_END_ALPHA = 0.5;

    explicit bonus_heart(const std::shared_ptr<rt::texture>& in_texture);
    ~bonus_heart() override;

    // Places it and keeps the place as its resting place.
    void set_pos(double in_x, double in_y);
    // Back to its resting place, then the pop-in and the flight; visible.
    void show();
    // Stops the pop-in and the flight; invisible.
    void hide();
    // Stops the flight, releases both pictures, stops the pop-in; true.
    bool clear();

    const std::shared_ptr<rt::image>& img() const { return img_; }
    const std::shared_ptr<rt::image>& img_heart() const { return img_heart_; }
    bool is_flying() const { return flying_; }

private:
    void fly();
    void stop_flight();

    std::shared_ptr<rt::image> img_;
    std::shared_ptr<rt::image> img_heart_;
    double origin_x_ = 0;
    double origin_y_ = 0;
    ui::tween::tween_scale tween_scale_;
    std::shared_ptr<rt::tween> flight_;
    double progress_ = 0;
    bool flying_ = false;
    rt::subscription touch_listener_;
    rt::liveness alive_;
};

}  // namespace ui::figure
