/*
 * Runs the heroine and Lily upward at one speed, with the chaser held at a fixed offset from the
 * heroine. On arrival it changes to state_tuto_enter_nightmare by itself instead of pausing.
 */
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_run_to_nightmare.h"

#include <cmath>

#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/pet/pet_list.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_enter_nightmare.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

namespace {
constexpr double CHASER_DX = -300;
constexpr double CHASER_DY = 100;
}  // namespace

void state_tuto_run_to_nightmare::enter(stages::game::stage_field& in_owner) {
    if (auto* pets = in_owner.pet_list()) pets->hide();
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_KOLU_RUN);
}

void state_tuto_run_to_nightmare::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const double step = VEL * in_elapsed;
    if (auto lily = lily_of(in_owner)) lily->set_y(lily->y() - step);
    auto* hero = in_owner.hero();
    if (hero) {
        hero->set_y(hero->y() - step);
        // Placed after the heroine's step, so the chaser follows her new position: with her at
        // 320, 500.5 it goes to 20, 600, the fraction cut off.
        if (auto* chaser = in_owner.chaser())
            chaser->set_position(std::trunc(hero->x() + CHASER_DX), std::trunc(hero->y() + CHASER_DY));
    }
    // Only her height ends the run; without a heroine the state changes on the first call.
    if (hero && hero->y() > DEST_Y) return;
    // A step may carry her past the goal, say to 290. She is put back on 300 before the change,
    // because the next state reckons its rise from her y.
    if (hero) hero->set_y(DEST_Y);
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_tuto_enter_nightmare::getInstance());
}

}  // namespace stages::game::state::tutorial::world6_go_nightmare
