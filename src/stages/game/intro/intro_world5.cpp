#include "stages/game/intro/intro_world5.h"

namespace stages::game::intro {

void intro_world5::init() {
    make_world("skeleton_anim/worldmap/world5/flowerpot", "flowerpot", point_set_a());
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
