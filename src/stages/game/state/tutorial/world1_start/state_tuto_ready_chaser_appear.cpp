/*
 * Puts the chaser on show at the heroine's x and 250 below her y, once, on entering. If either
 * figure is missing nothing happens, and the state asks for no next step.
 */
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_chaser_appear.h"

#include "obj/character/chaser/chaser.h"
#include "stages/game/stage_field.h"

namespace stages::game::state::tutorial::world1_start {

namespace {
constexpr double BEHIND = 250;
}  // namespace

void state_tuto_ready_chaser_appear::enter(stages::game::stage_field& in_owner) {
    auto* hero = in_owner.hero();
    auto* chaser = in_owner.chaser();
    if (!hero || !chaser) return;
    chaser->set_visible(true);
    chaser->appear(hero->x(), hero->y() + BEHIND, true);
}

}  // namespace stages::game::state::tutorial::world1_start
