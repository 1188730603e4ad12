#pragma once
// The common base of the show and hide animations of popups and widgets:
// one engine tween reused for every start, the callback of the running
// animation, its state and the box on which the target stays centred.
// Stopping (or destroying) it removes the tween from the display juggler
// without calling the callback, so no animation outlives its owner.
#include <functional>
#include <memory>

#include "runtime/anim/tween.h"
#include "ui/tween/tween_enum.h"

namespace ui::tween {

class tween_abstract {
public:
    using callback_fn = std::function<void()>;

    virtual ~tween_abstract();
    tween_abstract(const tween_abstract&) = delete;
    tween_abstract& operator=(const tween_abstract&) = delete;

    // The base animates nothing and answers false.
    virtual bool start_show(callback_fn in_callback = nullptr);
    virtual bool start_hide(callback_fn in_callback = nullptr);
    bool set_origin_info(double in_x, double in_y, double in_width, double in_height);
    // Leaves the target where it stands; the callback is not called.
    void stop();

    bool is_playing() const { return tween_enum::STATE_STOP != state_; }
    unsigned state() const { return state_; }
    void set_duration(double in_seconds) { duration_ = in_seconds; }

protected:
    tween_abstract() = default;
    void set_state(unsigned in_state) { state_ = in_state; }
    // Ends the run as completed: stops, then calls the stored callback once.
    void complete();

    std::shared_ptr<rt::tween> tween_;
    callback_fn callback_;
    unsigned state_ = tween_enum::STATE_STOP;
    double duration_ = 1;
    double origin_x_ = 0, origin_y_ = 0;
    double origin_width_ = 0, origin_height_ = 0;
};

}  // namespace ui::tween
