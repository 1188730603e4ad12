#pragma once
// What the player may touch while a tutorial runs: four dark rectangles
// round an optional hole. A touch that begins on a shown rectangle raises
// "event_touch" on the mask and goes no further; touches in the hole, or
// anywhere once the rectangles are hidden, reach what lies below.
#include <array>
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"

namespace tutorial::ui {

class gpu_mask : public rt::container {
public:
    static constexpr const char* EVENT_TOUCH = "event_touch";
    static constexpr double DEFAULT_ALPHA = 0.01;
    // A from-alpha of this value sets the shade at once.
    static constexpr double AT_ONCE = -1;

    // Makes the four rectangles, each over the whole screen at alpha 0.01.
    void init();

    // A zero rectangle covers the whole screen with the top rectangle;
    // any other is the hole the four rectangles leave open (fractions cut
    // off). The shown rectangles take to_alpha at once, or fade from
    // from_alpha to it over in_duration seconds.
    void set_info(double in_x = 0, double in_y = 0, double in_width = 0, double in_height = 0,
                  double in_to_alpha = DEFAULT_ALPHA, double in_from_alpha = AT_ONCE, double in_duration = 1);
    // Hides the four rectangles.
    void reset();
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();

    enum side { LEFT, TOP, RIGHT, BOTTOM };
    const std::shared_ptr<rt::image>& rect(side in_side) const { return imgs_[in_side]; }

private:
    void place(side in_side, double in_x, double in_y, double in_width, double in_height, double in_to_alpha,
               double in_from_alpha, double in_duration);

    std::array<std::shared_ptr<rt::image>, 4> imgs_;
    std::array<std::shared_ptr<rt::tween>, 4> fades_;
    std::array<rt::subscription, 4> touches_;
};

}  // namespace tutorial::ui
