/*
 * Turns Zizi away from the player and runs her up the screen to DEST_Y, then hands over to
 * state_ready_chase_kolu_run. It makes no figure of its own: it moves the Zizi that an earlier
 * state placed, and leaves her x alone.
 */
#include "stages/game/state/ready/chase/state_ready_chase_zizi_run.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/chase/state_ready_chase_kolu_run.h"

namespace stages::game::state::ready::chase {

state_ready_chase_zizi_run& state_ready_chase_zizi_run::getInstance() {
    return common_lib::owner::run().get<state_ready_chase_zizi_run>(
        [] { return std::unique_ptr<state_ready_chase_zizi_run>(new state_ready_chase_zizi_run(guard{})); });
}

void state_ready_chase_zizi_run::enter(stages::game::stage_field& in_owner) {
    if (auto* zizi = in_owner.zizi()) {
        zizi->set_view_back();
        zizi->set_fps(stage_field::FPS_HURRY);
    }
}

void state_ready_chase_zizi_run::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* zizi = in_owner.zizi();
    // She neither moves nor runs off before her animations are in.
    if (!zizi || !zizi->is_loaded_all()) return;
    zizi->set_y(zizi->y() - VEL * in_elapsed);
    // She is not set back to DEST_Y, so she may end up to one step above it; the next state moves
    // her on from wherever she is.
    if (zizi->y() > DEST_Y) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_chase_kolu_run::getInstance());
}

// Zizi runs on in the heroine's run-up.
void state_ready_chase_zizi_run::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready::chase
