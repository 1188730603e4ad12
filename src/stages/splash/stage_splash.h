#pragma once
// The partner logos on a white page, the first screen of a phone: it
// fades in, holds three seconds, fades out and opens the login screen. It
// shares the login atlas with the login screen and leaves it registered,
// so the login screen finds it ready. Touches and the back key do nothing.
#include <memory>

#include "common_lib/stage/stage_abstract.h"
#include "runtime/core/timers.h"

namespace rt {
class image;
class texture_atlas;
}  // namespace rt

namespace ui::tween {
class tween_alpha;
}

namespace stages::splash {

class stage_splash : public common_lib::stage::stage_abstract {
public:
    // Gives screen id splash this class; called once when the program starts.
    static void install();

    static constexpr double FADE_IN_SECONDS = 0.3;
    static constexpr double HOLD_MS = 3000;
    static constexpr double FADE_OUT_SECONDS = 1;
    static constexpr double LOGO_GAP = 50;

    stage_splash();
    ~stage_splash() override;

    void show() override;
    void hide() override;

protected:
    void init() override;

private:
    void build(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    void fade_out();
    void clear();

    std::shared_ptr<rt::texture_atlas> atlas_;
    std::shared_ptr<rt::image> bg_;
    std::shared_ptr<rt::image> logo_first_;
    std::shared_ptr<rt::image> logo_second_;
    std::shared_ptr<ui::tween::tween_alpha> fade_;
    rt::timer_handle build_timer_;
    rt::timer_handle hold_timer_;
};

}  // namespace stages::splash
