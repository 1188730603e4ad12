#include "stages/game/intro/intro_world1.h"

namespace stages::game::intro {

void intro_world1::init() {
    make_world("skeleton_anim/worldmap/world2/soul_light", "soul_light", point_set_a());
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
