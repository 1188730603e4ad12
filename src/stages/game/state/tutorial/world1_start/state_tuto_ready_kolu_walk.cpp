/*
 * Places the heroine at the bottom edge with the pets hidden, then lifts her 200 a second until
 * she is at her start height, where the lesson pauses and goes on.
 */
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_walk.h"

#include "logic/enums.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world1_start {

namespace {
constexpr double SPEED = 200;
}  // namespace

void state_tuto_ready_kolu_walk::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) hero->set_y(::logic::enums::HEIGHT);
    if (auto* pets = in_owner.pet_list()) pets->hide();
}

void state_tuto_ready_kolu_walk::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    const double start_y = ::logic::enums::HEIGHT - ::logic::enums::HERO_START_POS_FROM_BOTTOM;
    hero->set_y(hero->y() - SPEED * in_elapsed);
    if (hero->y() > start_y) return;
    // A frame of 0.05 seconds moves her 10, which can overshoot, so she is set exactly on the
    // height.
    hero->set_y(start_y);
    pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world1_start
