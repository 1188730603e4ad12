#include "stages/world/state/tutorial/state_tuto_disappear_ghost.h"

#include "stages/world/worldmap/map/world4.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::world::state::tutorial {

void state_tuto_disappear_ghost::enter(stages::world::stage_world& in_owner) {
    using E = ::tutorial::logic::tutorial_enum;
    if (E::TYPE_WORLD4_START != ::tutorial::logic::tutorial_manager::getInstance().current_type()) return;
    // Zerizov stays on the map at alpha 0; one never shown has nothing to fade.
    if (auto* map = world4_map(in_owner)) map->hide_zerizov();
}

}  // namespace stages::world::state::tutorial
