#include "stages/game/intro/intro_world6.h"

namespace stages::game::intro {

void intro_world6::init() {
    make_world("skeleton_anim/worldmap/world6/flying_flower", "flying_flower", point_set_a());
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
