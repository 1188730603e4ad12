#pragma once
// The press rules every button of the game shares: a press takes the
// button's stage bounds grown by MAX_DRAG_DIST, dragging out of them lets the
// button up and dragging back presses it again, and only a release while
// pressed triggers, unless the system cancelled the touch. A hover shows the
// "over" look; an event that holds no touch on the button lets it up.
#include <string>

#include "runtime/display/display_object.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/geometry.h"

namespace ui::util {

class button_press {
public:
    static constexpr double MAX_DRAG_DIST = 50;

    static constexpr const char* STATE_UP = "up";
    static constexpr const char* STATE_DOWN = "down";
    static constexpr const char* STATE_OVER = "over";
    static constexpr const char* STATE_DISABLED = "disabled";

    struct outcome {
        // The state to apply; empty keeps the present one.
        std::string state;
        bool triggered = false;
    };

    // What a touch event means for a button in in_state. The caller applies
    // the state first and dispatches "triggered" after it.
    outcome on_touch(const rt::event& in_event, const rt::display_object& in_button, const std::string& in_state);

private:
    rt::rect trigger_bounds_;
};

}  // namespace ui::util
