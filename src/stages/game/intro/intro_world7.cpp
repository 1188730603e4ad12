#include "stages/game/intro/intro_world7.h"

namespace stages::game::intro {

void intro_world7::init() {
    make_world("skeleton_anim/worldmap/world7/crystal", "crystal", point_set_b());
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
