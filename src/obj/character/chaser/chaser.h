#pragma once
// The dark pursuer that follows the heroine up the board. It is a picture
// only: it decides and touches nothing. It keeps below and to the left of
// her, glides after her when she picks a new column and then pulses like a
// beating heart; it appears in the ready states, lunges at her when she is
// caught and fades away when the run ends otherwise. One tween serves
// every motion, each new one replacing the last.
#include <memory>

#include "runtime/anim/tween.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace obj::character::chaser {

class chaser_obj;

class chaser : public rt::container {
public:
    // Follow position relative to the heroine's.
    static constexpr double OFFSET_Y = 100;

    chaser();
    ~chaser() override;

    // Still, normal eyes, just below the screen at x 0, opacity 0.7, scale 1;
    // visibility unchanged.
    void reset();
    // Ends the motion where it stands; false once the tween is gone.
    bool stop();
    // Follows the heroine: to (x − 300, y + 100), cut to whole numbers;
    // false when it stands there already. A glide never ends above the
    // floor and ends in the pulse; without it the chaser is put there.
    bool update_pos(double in_hero_x, double in_hero_y, bool in_need_tween);
    // The endless pulse at the current position; true.
    bool start_heart_beat();
    // Comes into view at (x − 300, y − 150), fading in to 0.7 in 1.2 s or at once.
    bool appear(double in_x, double in_y, bool in_need_tween);
    // The lunge at the heroine: to (x − 650, y − 300), full opacity, twice the size.
    bool go_forward(double in_hero_x, double in_hero_y, double in_duration);
    // Fades out in 2 s with the eating eyes.
    bool disappear();
    void show();
    // Invisible, reset, and no eyes at all.
    void hide();
    // Releases the tween and the figure, which it detaches; the chaser is
    // dead afterwards (its owner detaches it). True.
    bool clear();

    const std::shared_ptr<chaser_obj>& obj() const { return obj_; }
    double min_y() const { return min_y_; }

private:
    static constexpr double OFFSET_X = -300;
    static constexpr double APPEAR_OFFSET_Y = -150;
    static constexpr double END_OFFSET_X = -650;
    static constexpr double END_OFFSET_Y = -300;
    static constexpr double APPEAR_ALPHA = 0.7;
    static constexpr double NORMAL_ALPHA = 1;
    static constexpr double NORMAL_SCALE = 1;
    static constexpr double BIG_SCALE = 2;
    static constexpr double TWEEN_DURATION = 1.5;
    static constexpr double TWEEN_APPEAR_DURATION = 1.2;
    static constexpr double TWEEN_DISAPPEAR_DURATION = 2;
    static constexpr double TWEEN_RETURN_DURATION = 2;
    static constexpr double BEAT_GROW_SCALE = 1.02;
    static constexpr double BEAT_SHRINK_SCALE = 0.9;

    // The figure is laid out for a 500-unit width: 768 / 500 in the
    // 768-unit layout, on every screen.
    void init();
    // Resets the one tween on the chaser and hands it to the juggler.
    rt::tween& run(double in_seconds, rt::transition in_transition);
    void beat(bool in_grow);

    std::shared_ptr<rt::tween> tween_;
    double min_y_ = 0;
    double origin_width_ = 0;
    double origin_height_ = 0;
    std::shared_ptr<chaser_obj> obj_;
    double origin_x_ = 0;
    double origin_y_ = 0;
    rt::subscription added_listener_;
};

}  // namespace obj::character::chaser
