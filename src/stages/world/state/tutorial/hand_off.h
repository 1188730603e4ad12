#pragma once
// The moves a tutorial state of the world screen makes when its moment is
// over, and the question marks it pops over the heroine and her companions.
namespace stages::world {
class stage_world;
}
namespace stages::world::worldmap::map {
class world3;
class world4;
}  // namespace stages::world::worldmap::map

namespace stages::world::state::tutorial {

// Back to the resting state.
void to_idle(stages::world::stage_world& in_owner);
// The resting state, then the lesson's next step at once.
void to_idle_and_next_step(stages::world::stage_world& in_owner);
// A question mark over the figure at (x, y) of the map, after the delay in
// seconds.
void question_mark(stages::world::stage_world& in_owner, double in_x, double in_y, double in_delay = 0);
// A question mark over each companion there is, the cook's after 0.1 s and
// the lock killer's after 0.2 s.
void companions_question(stages::world::stage_world& in_owner);
// Over the heroine at once, then over both companions.
void all_question(stages::world::stage_world& in_owner);
// The maps of world levels 3 (the bridge) and 4 (Zerizov); null when the
// map is not built.
stages::world::worldmap::map::world3* world3_map(stages::world::stage_world& in_owner);
stages::world::worldmap::map::world4* world4_map(stages::world::stage_world& in_owner);

}  // namespace stages::world::state::tutorial
