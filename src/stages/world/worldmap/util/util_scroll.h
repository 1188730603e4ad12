#pragma once
// Turns vertical drags and flicks on the world map into movement of the
// map's y within its range, and says when a movement has come to rest:
// "event_move" {data: null} after every step the finger moved it, and
// "event_stop" {data: was it a drag} when a gesture or a glide ends. A
// flick is judged from the press or the last change of direction; the
// glide then slows to rest in exactly one second.
#include <memory>

#include "logic/util/position.h"
#include "runtime/events/event_dispatcher.h"

namespace rt {
class container;
}

namespace stages::world::worldmap::util {

class util_scroll : public rt::event_dispatcher {
public:
    static constexpr const char* EVENT_MOVE = "event_move";
    static constexpr const char* EVENT_STOP = "event_stop";
    static constexpr double MIN_DRAG_DISTANCE = 30;
    static constexpr double MAX_DRAG_TIME = 0.25;
    static constexpr double MAX_VELOCITY = 5000;
    static constexpr double MOBILE_FLICK_FACTOR = 1.7;

    explicit util_scroll(const std::shared_ptr<rt::container>& in_owner);

    void add_event();
    void remove_event();
    // Advances a glide; false when there is none or it hit an end.
    bool update(double in_seconds);
    // Clamps the owner's y into the range; true when it had to.
    bool check_out_of_region();
    // Ends any glide and the drag state, raising nothing.
    void stop();
    void clear();

    // The gesture's steps in design units, as the touch handler feeds them.
    void press(double in_y);
    void step(double in_y);
    void release(double in_y);

    void set_max_y(double in_value) { max_y_ = in_value; }
    void set_min_y(double in_value) { min_y_ = in_value; }
    double max_y() const { return max_y_; }
    double min_y() const { return min_y_; }
    bool is_moving() const { return is_moving_; }
    double velocity() const { return velocity_; }

private:
    void on_touch(rt::event& in_event);
    void raise_stop(bool in_was_drag);
    void clear_motion();

    std::weak_ptr<rt::container> owner_;
    double max_y_ = 0;
    double min_y_ = 0;
    double click_start_time_ = 0;
    double velocity_ = 0;
    double accel_ = 0;
    bool is_moving_ = false;
    double total_drag_distance_ = 0;
    double prev_delta_y_ = 0;
    logic::util::position prev_pos_{0, 0};
    logic::util::position click_start_pos_{0, 0};
    rt::subscription touch_listener_;
};

}  // namespace stages::world::worldmap::util
