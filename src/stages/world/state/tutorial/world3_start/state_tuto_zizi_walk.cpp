/*
 * Walks Zizi down towards the heroine frame by frame, then changes straight to
 * state_tuto_zizi_runaway.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_walk.h"

#include "obj/character/runaway/zizi.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_runaway.h"
#include "stages/world/state/tutorial/world3_start/zizi_on_map.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::state::tutorial::world3_start {

namespace {
constexpr double STOP_ABOVE_HERO = 140;
}

void state_tuto_zizi_walk::enter(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    auto* hero = map ? map->get_character() : nullptr;
    // state_tuto_set_character_pos puts Zizi 213 above the heroine, so stopping 140 above her
    // leaves 73 units, about a second and a half at VEL.
    dest_y_ = hero ? hero->y() - STOP_ABOVE_HERO : 0;
}

void state_tuto_zizi_walk::execute(stages::world::stage_world& in_owner, double in_elapsed) {
    auto* zizi = ready_zizi(in_owner);
    if (!zizi) return;
    zizi->set_y(zizi->y() + VEL * in_elapsed);
    // She walks downwards, so y grows and the test is the reverse of the one in the run away.
    if (zizi->y() >= dest_y_ && in_owner.state_machine())
        in_owner.state_machine()->change_state(&state_tuto_zizi_runaway::getInstance());
}

}  // namespace stages::world::state::tutorial::world3_start
