/*
 * Turns the heroine and her companions to their back view in one enter call, skipping whichever of
 * them is absent; an object she holds moves behind her with the turn.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_kolu_show_back.h"

#include "stages/world/stage_world.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::world::state::tutorial::world3_start {

void state_tuto_kolu_show_back::enter(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    if (!map) return;
    if (auto* hero = map->get_character()) hero->set_view_back();
    if (auto* friends = map->friend_list()) friends->set_view(false);
}

}  // namespace stages::world::state::tutorial::world3_start
