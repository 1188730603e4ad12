#pragma once
// The finger of the drag lesson: it presses a tile ("click"), drags it
// ("move") and lets the board break the row, asking the game screen for
// each part through the tutorial states. At the lesson's steps 2 to 4 it
// plays once and the lesson goes on; at step 5 it repeats until the player
// taps the next button.
#include <memory>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace tutorial::ui::tools {

class drag_pointer : public rt::container {
public:
    static constexpr const char* FILE = "skeleton_anim/tutorial/tuto_drag_ani";
    static constexpr const char* ARMATURE = "tuto_drag_ani";
    static constexpr const char* ANI_CLICK = "click";
    static constexpr const char* ANI_MOVE = "move";
    static constexpr double REPEAT_MS = 500;

    void init();
    void show();
    // With in_clear_timeout a pending repeat is cancelled too.
    void hide(bool in_clear_timeout = true);
    void clear();

    bool repeat_pending() const { return repeat_.active(); }
    const std::shared_ptr<::ui::gpu::decoration>& animation() const { return deco_; }

private:
    void on_complete();

    std::shared_ptr<::ui::gpu::decoration> deco_;
    rt::subscription complete_;
    rt::timer_handle repeat_;
};

}  // namespace tutorial::ui::tools
