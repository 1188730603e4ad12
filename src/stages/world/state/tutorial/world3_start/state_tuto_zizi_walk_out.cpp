/*
 * Turns Zizi's back and moves her up the map by a fixed distance, about 1.3 seconds at VEL once
 * her skeletons are loaded, and then lets the story go on.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_walk_out.h"

#include "obj/character/runaway/zizi.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/world3_start/zizi_on_map.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::state::tutorial::world3_start {

namespace {
constexpr double WALK_DISTANCE = 400;
}

void state_tuto_zizi_walk_out::enter(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    // Asks the map for the Zizi it already has; zizi_of would make a new one just to walk her off.
    auto* zizi = map ? map->zizi() : nullptr;
    if (!zizi) {
        // Nobody to walk off: the story goes straight on rather than wait.
        to_idle_and_next_step(in_owner);
        return;
    }
    dest_y_ = zizi->y() - WALK_DISTANCE;
    zizi->set_view_back();
}

void state_tuto_zizi_walk_out::execute(stages::world::stage_world& in_owner, double in_elapsed) {
    auto* zizi = ready_zizi(in_owner);
    if (!zizi) return;
    zizi->set_y(zizi->y() - VEL * in_elapsed);
    if (zizi->y() <= dest_y_) to_idle_and_next_step(in_owner);
}

void state_tuto_zizi_walk_out::exit(stages::world::stage_world& in_owner) {
    // Done here rather than at the goal, so a walk that is broken off does not leave her standing
    // on the map.
    if (auto* map = in_owner.get_worldmap()) map->clear_zizi();
}

}  // namespace stages::world::state::tutorial::world3_start
