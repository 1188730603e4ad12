#pragma once
// The lock-on mark a lock killer puts on the box it aims at: it plays its
// animation once on that cell, moving down with the board, and then takes
// itself away.
#include <memory>

#include "runtime/core/timers.h"
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace ui::gpu {
class decoration;
}

namespace stages::game::effect {

class pet_effect;

class lock_on : public rt::container {
public:
    static constexpr const char* SKELETON_FILE = "skeleton_anim/pet/lock_on";
    static constexpr const char* ARMATURE = "lock_on";
    // The mark is laid out for a 500-unit width.
    static constexpr double DESIGN_SCALE = 768.0 / 500.0;
    static constexpr double CLIP_OFFSET = 18;
    static constexpr double RELEASE_DELAY_MS = 1;

    lock_on(pet_effect& in_owner, int in_col, int in_row, double in_board_y);
    ~lock_on() override;

    // Releases the clip; a late load is ignored.
    void clear();

private:
    void init();
    void on_complete();

    pet_effect& owner_;
    std::shared_ptr<ui::gpu::decoration> deco_;
    rt::subscription added_listener_;
    rt::subscription complete_listener_;
    rt::timer_handle release_timer_;
};

}  // namespace stages::game::effect
