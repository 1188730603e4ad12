/*
 * Gives the world 3 states one way to reach Zizi and to hold their movement until she can be drawn
 * whole.
 */
#include "stages/world/state/tutorial/world3_start/zizi_on_map.h"

#include "obj/character/runaway/zizi.h"
#include "stages/world/stage_world.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::state::tutorial::world3_start {

obj::character::runaway::zizi* zizi_of(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    return map ? map->init_zizi() : nullptr;
}

obj::character::runaway::zizi* ready_zizi(stages::world::stage_world& in_owner) {
    auto* zizi = zizi_of(in_owner);
    // Null also means not yet, so callers simply return and ask again next frame.
    return zizi && zizi->is_loaded_all() ? zizi : nullptr;
}

}  // namespace stages::world::state::tutorial::world3_start
