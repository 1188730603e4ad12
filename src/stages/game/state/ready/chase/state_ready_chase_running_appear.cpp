/*
 * Opens the chase in short form: Zizi is made, placed at the bottom edge and run up the screen
 * while the heroine and her pets stay hidden. Speed and finishing height come from
 * state_ready_chase_zizi_run, so a change there changes this opening too. The Zizi made in enter
 * stays on the stage for state_ready_chase_kolu_run, whose exit clears her.
 */
#include "stages/game/state/ready/chase/state_ready_chase_running_appear.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/chase/state_ready_chase_kolu_run.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_run.h"

namespace stages::game::state::ready::chase {

namespace {

constexpr double ZIZI_X = 294;

}  // namespace

state_ready_chase_running_appear& state_ready_chase_running_appear::getInstance() {
    return common_lib::owner::run().get<state_ready_chase_running_appear>(
        [] { return std::unique_ptr<state_ready_chase_running_appear>(new state_ready_chase_running_appear(guard{})); });
}

void state_ready_chase_running_appear::enter(stages::game::stage_field& in_owner) {
    if (auto* zizi = in_owner.init_zizi()) {
        zizi->set_x(ZIZI_X);
        // She runs in from the bottom edge.
        zizi->set_y(logic::enums::HEIGHT);
        zizi->set_view_back();
        zizi->set_fps(stage_field::FPS_HURRY);
    }
    // Both are shown again when state_ready_chase_kolu_run is entered.
    if (auto* pets = in_owner.pet_list()) pets->hide();
    if (auto* hero = in_owner.hero()) hero->hide();
}

void state_ready_chase_running_appear::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* zizi = in_owner.zizi();
    // Until her animations are in she waits at the bottom edge, and the opening waits with her.
    if (!zizi || !zizi->is_loaded_all()) return;
    zizi->set_y(zizi->y() - state_ready_chase_zizi_run::VEL * in_elapsed);
    // y shrinks towards the top, so a greater y means she still has some way to go.
    if (zizi->y() > state_ready_chase_zizi_run::DEST_Y) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_chase_kolu_run::getInstance());
}

// Zizi runs on in the heroine's run-up.
void state_ready_chase_running_appear::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready::chase
