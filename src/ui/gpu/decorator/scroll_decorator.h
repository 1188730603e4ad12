#pragma once
// Makes a recycling list scroll under the finger: a drag moves the list with
// the finger at once, a quick drag released within MAX_DRAG_TIME flicks it
// on with a speed that falls to zero in one second, and the list's own
// bounds stop it at its ends. It tells the screen when a fast flick starts
// and ends (EVENT_STRONG_AUTO_MOVE {is_start, need_refresh}), so rows can
// skip picture loads while they fly past, and whether the touch has become
// a drag, so rows can ignore taps meanwhile. The axis comes from the
// subclasses. Distances are design units, speeds design units per second.
#include <cstdint>
#include <memory>

#include "logic/util/position.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/render/geometry.h"
#include "ui/gpu/decorator/decorator.h"

namespace ui::gpu::decorator {

class scroll_decorator : public decorator {
public:
    static constexpr const char* EVENT_STRONG_AUTO_MOVE = "event_strong_auto_move";
    static constexpr double MIN_DRAG_DISTANCE = 30;
    static constexpr double MAX_DRAG_TIME = 0.25;
    static constexpr double STRONG_AUTO_MOVE_VEC = 2000;
    static constexpr double MAX_AUTO_MOVE_VEC = 5000;
    static constexpr double MOBILE_VEC_FACTOR = 1.7;
    static constexpr double AUTO_MOVE_STOP_TIME = 1;

    // Throws std::invalid_argument when the component has no container.
    // The hit rectangle is the container's box (its clip, when it has one)
    // on the screen, measured now and again at every touch start, so it
    // follows the list wherever its screen has placed it since.
    explicit scroll_decorator(std::shared_ptr<visual_component> in_component);
    ~scroll_decorator() override;

    // Starts listening for touches on the list's container.
    void add_event();
    // Stops listening for touches and stops a running flick.
    void remove_event();
    // Ends a running flick and forgets a strong one, sending nothing.
    bool stop();
    // Stops everything and lets the list go; later touches and frames do
    // nothing.
    bool clear();

    // A moving touch at a position (not a distance): 0 when no touch is in
    // progress, else 1.
    unsigned move(int in_x, int in_y) override;

    // False while the touch counts as a drag (and through its flick).
    bool enable_click_list() const { return !is_moving_; }

    const rt::rect& hit_rect() const { return rect_; }
    double velocity() const { return velocity_; }
    bool is_strong_auto_move() const { return is_strong_auto_move_; }

protected:
    // The axis hooks.
    virtual unsigned move_internal(double in_distance) = 0;
    virtual double calc_move_distance(double in_x, double in_y) const = 0;
    virtual double calc_drag_dist(double in_x, double in_y) const = 0;

    logic::util::position prev_pos_{-1, -1};
    logic::util::position click_start_pos_{-1, -1};

    // Hands the component a distance cut toward zero to whole units.
    unsigned move_component(int in_dx, int in_dy);

private:
    void measure_hit_rect();
    void on_touch(rt::event& in_event);
    void click_start(double in_x, double in_y);
    void click_end(double in_x, double in_y);
    bool start_auto_move(double in_x, double in_y);
    void on_auto_move_frame();
    // Ends the flick's motion; the strong state stays.
    void stop_auto_move();
    void end_strong_auto_move(bool in_forced);
    void send_strong_auto_move(bool in_is_start, bool in_need_refresh);
    std::int64_t now_ms() const;

    bool is_click_ = false;
    std::int64_t click_start_time_ = 0;
    double velocity_ = 0;
    double accel_ = 0;
    bool is_moving_ = false;
    double total_drag_distance_ = 0;
    bool is_strong_auto_move_ = false;
    bool is_strong_auto_move_refresh_force_ = false;
    bool did_add_event_ = false;
    double total_auto_move_distance_ = 0;
    double prev_move_elapsed_ = 0;
    rt::rect rect_;
    rt::subscription touch_listener_;
    rt::subscription frame_listener_;
};

}  // namespace ui::gpu::decorator
