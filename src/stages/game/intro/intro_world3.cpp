#include "stages/game/intro/intro_world3.h"

namespace stages::game::intro {

void intro_world3::init() {
    make_world("skeleton_anim/worldmap/obj/cube", "cube", point_set_a(), "body", "cube3");
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
