#pragma once
// The cook pacing on the room's roof.
#include <memory>

#include "runtime/display/container.h"
#include "ui/dress_room/walker.h"
#include "ui/gpu/decoration.h"

namespace ui::dress_room {

class roof_cook : public rt::container {
public:
    static constexpr double MIN_X = 100;
    static constexpr double MAX_X = 200;
    static constexpr double SPEED = 25;

    roof_cook();
    // Makes the clip; call once owned by a shared_ptr.
    void init();

    // x 100, walking right.
    void reset();
    void show();
    void hide();
    void add_event();
    void remove_event();
    // Stops the walk and releases the clip; true.
    bool clear();

    bool walking_right() const { return walk_.to_right; }
    const std::shared_ptr<ui::gpu::decoration>& clip() const { return deco_; }

private:
    std::shared_ptr<ui::gpu::decoration> deco_;
    walker walk_{MIN_X, MAX_X, SPEED};
    rt::subscription frame_listener_;
};

}  // namespace ui::dress_room
