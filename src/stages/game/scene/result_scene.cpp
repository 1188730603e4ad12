#include "stages/game/scene/result_scene.h"

namespace stages::game::scene {

bool result_scene::hide() {
    clear();
    set_visible(false);
    return true;
}

// No result form is made in today's game, so there is none to release.
bool result_scene::clear() { return true; }

}  // namespace stages::game::scene
