#include "stages/game/scene/chance_scene.h"

namespace stages::game::scene {

// No revival offer is made in today's game, so there is none to hide.
bool chance_scene::hide() { return true; }

bool chance_scene::clear() {
    set_visible(false);
    return true;
}

}  // namespace stages::game::scene
