#include "ui/util/button_press.h"

#include "runtime/display/touch.h"

namespace ui::util {

button_press::outcome button_press::on_touch(const rt::event& in_event, const rt::display_object& in_button,
                                             const std::string& in_state) {
    outcome result;
    const rt::touch* t = rt::get_touch(in_event, &in_button);
    if (!t) {
        result.state = STATE_UP;
        return result;
    }
    switch (t->phase) {
        case rt::touch_phase::hover: result.state = STATE_OVER; break;
        case rt::touch_phase::began:
            if (in_state != STATE_DOWN) {
                const rt::rect b = in_button.bounds_in(nullptr);
                trigger_bounds_ = {b.x - MAX_DRAG_DIST, b.y - MAX_DRAG_DIST, b.width + 2 * MAX_DRAG_DIST,
                                   b.height + 2 * MAX_DRAG_DIST};
                result.state = STATE_DOWN;
            }
            break;
        case rt::touch_phase::moved: {
            const bool inside = trigger_bounds_.contains(t->global_x, t->global_y);
            if (!inside && in_state == STATE_DOWN) result.state = STATE_UP;
            else if (inside && in_state == STATE_UP) result.state = STATE_DOWN;
            break;
        }
        case rt::touch_phase::ended:
            if (in_state == STATE_DOWN) {
                result.state = STATE_UP;
                result.triggered = !t->cancelled;
            }
            break;
    }
    return result;
}

}  // namespace ui::util
