#include "stages/game/scene/chance_scene.h"

namespace stages::game::scene {

// The layer holds no offer, so there is nothing to hide.
bool chance_scene::hide() { return true; }

bool chance_scene::clear() {
    set_visible(false);
    return true;
}

}  // namespace stages::game::scene
