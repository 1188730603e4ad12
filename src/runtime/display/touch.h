#pragma once
// One pointer: the mouse and a finger are the same touch, with the phases
// began, moved, ended and hover (moving with no button), in stage pixels.
// The target is hit-tested at began (topmost first) and fixed until ended.
// Touch events bubble from the target to the stage; a listener asks for the
// touch on its own object with get_touch().
#include <memory>
#include <optional>
#include <vector>

#include "runtime/display/display_object.h"

namespace rt {

class stage;

enum class touch_phase { began, moved, ended, hover };

struct touch {
    int id = 0;
    touch_phase phase = touch_phase::hover;
    double global_x = 0, global_y = 0;              // stage pixels
    double previous_global_x = 0, previous_global_y = 0;
    std::weak_ptr<display_object> target;
    bool cancelled = false;                          // an ended touch that must trigger nothing
    double timestamp_ms = 0;

    point location_in(const display_object* in_space) const;
    bool is_on(const display_object* in_node) const;  // the target is the node or inside it
};

// The payload object of a "touch" event.
struct touch_event_data {
    std::vector<touch> touches;
};

// The event's touch whose target is the node or inside it (optionally in
// one phase); null when the event holds no touch on the node.
const touch* get_touch(const event& in_event, const display_object* in_node,
                       std::optional<touch_phase> in_phase = {});

// Turns pointer input into touch events on a stage.
class touch_processor {
public:
    explicit touch_processor(std::shared_ptr<rt::stage> in_stage);

    void pointer_down(double in_x_px, double in_y_px, double in_time_ms);
    // With the button held the touch moves; without, it hovers.
    void pointer_move(double in_x_px, double in_y_px, bool in_pressed, double in_time_ms);
    void pointer_up(double in_x_px, double in_y_px, double in_time_ms);
    // Ends a touch in progress as cancelled (focus lost mid-press).
    void cancel(double in_time_ms);
    bool pressed() const { return pressed_; }

private:
    void send(touch& in_touch, display_object* in_receiver);
    std::shared_ptr<display_object> hit(double in_x_px, double in_y_px) const;

    std::weak_ptr<rt::stage> stage_;
    bool pressed_ = false;
    int next_id_ = 1;
    touch current_;
    std::weak_ptr<display_object> hover_target_;
};

}  // namespace rt
