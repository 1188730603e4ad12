#pragma once
// One scene of the end scenery; the holder shows one at a time.
#include "runtime/display/container.h"

namespace stages::game::game_end::scene {

class game_end_scene : public rt::container {
public:
    game_end_scene() { set_touchable(false); }
    ~game_end_scene() override = default;

    virtual void show() { set_visible(true); }
    virtual void hide() { set_visible(false); }
    // Nothing to release in the base; false.
    virtual bool clear() { return false; }
};

}  // namespace stages::game::game_end::scene
