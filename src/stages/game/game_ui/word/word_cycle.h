#pragma once
// The cycle of the in-game banners: fade in, hold, fade out. One fade runs
// at a time on the banner's opacity; starting a fade drops the running one
// without its completion. The hold is a one-shot delay that nothing
// cancels, so the cycle goes on through a game pause.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/anim/transitions.h"
#include "runtime/anim/tween.h"
#include "runtime/core/timers.h"
#include "runtime/display/display_object.h"

namespace stages::game::game_ui::word {

class word_cycle {
public:
    struct timing {
        double fade_in_sec;
        // None: held until hidden; 0: fades out as soon as it is in.
        std::optional<double> hold_ms;
        double fade_out_sec;
        rt::transition transition = rt::transition::linear;
        // A new show drops the hold of the last one too.
        bool show_drops_hold = false;
    };

    word_cycle(rt::display_object& in_banner, timing in_timing);
    ~word_cycle();
    word_cycle(const word_cycle&) = delete;
    word_cycle& operator=(const word_cycle&) = delete;

    // Visible, from transparent to opaque, then the hold and the fade out.
    void show();
    // From full opacity to transparent, then invisible.
    void fade_out();
    // Drops the fade and makes the banner invisible at once.
    void reset();
    bool is_fading() const { return is_fading_; }
    // Called once the fade-in has ended, before the hold.
    void on_shown(std::function<void()> in_fn) { on_shown_ = std::move(in_fn); }

private:
    void fade(double in_to, double in_seconds, std::function<void()> in_done);
    void stop_fade();

    rt::display_object* banner_;
    timing timing_;
    std::shared_ptr<rt::tween> tween_;
    std::function<void()> on_shown_;
    bool is_fading_ = false;
    // Holds still running; they go only with the banner.
    std::vector<rt::timer_handle> holds_;
};

}  // namespace stages::game::game_ui::word
