#include "stages/game/scene/result_scene.h"

namespace stages::game::scene {

bool result_scene::hide() {
    clear();
    set_visible(false);
    return true;
}

// The layer holds no form, so there is nothing to release.
bool result_scene::clear() { return true; }

}  // namespace stages::game::scene
