/*
 * Starts showing the bridge on enter, then adds up frame time until the story may go on; the wait
 * runs its full length even without a world 3 map.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_use_bridge.h"

#include "stages/world/worldmap/map/world3.h"

namespace stages::world::state::tutorial::world3_start {

void state_tuto_use_bridge::enter(stages::world::stage_world& in_owner) {
    // The instance is shared by all visits, so an earlier count must go.
    total_time_ = 0;
    if (auto* map = world3_map(in_owner)) map->set_visible_bridge(true, true);
}

void state_tuto_use_bridge::execute(stages::world::stage_world& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    if (total_time_ >= DURATION) to_idle_and_next_step(in_owner);
}

}  // namespace stages::world::state::tutorial::world3_start
