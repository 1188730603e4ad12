/*
 * Hands the gold box from the heroine to Zizi and sends Zizi running up the map.
 * state_tuto_zizi_walk leads here, and reaching the goal changes straight to state_tuto_zizi_jump,
 * without advancing the tutorial step in between.
 */
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_runaway.h"

#include "obj/character/runaway/zizi.h"
#include "stages/world/stage_world.h"
#include "stages/world/state/tutorial/world3_start/state_tuto_zizi_jump.h"
#include "stages/world/state/tutorial/world3_start/zizi_on_map.h"
#include "stages/world/worldmap/character.h"
#include "stages/world/worldmap/worldmap.h"

namespace stages::world::state::tutorial::world3_start {

namespace {
constexpr double RUN_FPS = 72;
constexpr double RUN_DISTANCE = 130;
}  // namespace

void state_tuto_zizi_runaway::enter(stages::world::stage_world& in_owner) {
    auto* map = in_owner.get_worldmap();
    if (auto* hero = map ? map->get_character() : nullptr) {
        // Her box goes in the same call that shows Zizi's, so the two are not seen together.
        hero->clear_object();
        question_mark(in_owner, hero->x(), hero->y());
    }
    auto* zizi = zizi_of(in_owner);
    if (zizi) {
        zizi->set_view_back();
        zizi->set_fps(RUN_FPS);
        zizi->set_visible_gold_box(true);
    }
    companions_question(in_owner);
    // From y 400 the goal is 270, about a quarter of a second at VEL.
    dest_y_ = zizi ? zizi->y() - RUN_DISTANCE : 0;
}

void state_tuto_zizi_runaway::execute(stages::world::stage_world& in_owner, double in_elapsed) {
    auto* zizi = ready_zizi(in_owner);
    // She stands still until her skeletons are loaded; the goal set on enter stays valid
    // meanwhile.
    if (!zizi) return;
    zizi->set_y(zizi->y() - VEL * in_elapsed);
    if (zizi->y() <= dest_y_ && in_owner.state_machine())
        in_owner.state_machine()->change_state(&state_tuto_zizi_jump::getInstance());
}

}  // namespace stages::world::state::tutorial::world3_start
