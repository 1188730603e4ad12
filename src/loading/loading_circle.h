#pragma once
// The loading circle: the looping loading animation in the middle of the
// screen, shown while something the player waits for is under way. While
// it is up, nothing beneath it takes touches (the loading manager switches
// them); the popups above it stay live.
#include <functional>
#include <memory>

#include "loading/loading_animation.h"
#include "runtime/display/container.h"

namespace loading {

class loading_circle : public rt::container {
public:
    static constexpr double HIDE_DURATION = 0.2;

    loading_circle();

    // Stops any fade and shows the circle at full opacity.
    void show();
    // Stops any fade; fades out (or ends at once without in_animate), then
    // stops the animation, turns invisible and calls in_on_end.
    void hide(bool in_animate, std::function<void()> in_on_end);
    // Shown or still fading out.
    bool blocking() const { return up_; }
    bool fading_out() const { return fading_out_; }
    const std::shared_ptr<loading_animation>& animation() const { return animation_; }

private:
    void end_hide(const std::function<void()>& in_on_end);

    std::shared_ptr<loading_animation> animation_;
    bool up_ = false;
    bool fading_out_ = false;
};

}  // namespace loading
