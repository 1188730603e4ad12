#include "stages/game/intro/intro_world4.h"

namespace stages::game::intro {

void intro_world4::init() {
    make_world("skeleton_anim/worldmap/world4/world4_book", "world4_book", point_set_a());
    // The decorations load their animations by themselves; nothing waits for them.
    report_loaded();
}

}  // namespace stages::game::intro
