/*
 * Turns Zizi away at the hurried frame rate and moves her up to y 600, then changes directly to
 * the chase state, which carries on from her height.
 */
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_run.h"

#include "obj/character/runaway/zizi.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_kolu_chase.h"

namespace stages::game::state::tutorial::world3_end_ready {

void state_tuto_ready_zizi_run::enter(stages::game::stage_field& in_owner) {
    if (auto* zizi = in_owner.zizi()) {
        zizi->set_view_back();
        zizi->set_fps(stages::game::stage_field::FPS_HURRY);
    }
}

void state_tuto_ready_zizi_run::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* zizi = in_owner.zizi();
    // Until Zizi is there and fully loaded she stays put and the state can't end, as the height
    // test comes after this.
    if (!zizi || !zizi->is_loaded_all()) return;
    zizi->set_y(zizi->y() - VEL * in_elapsed);
    if (zizi->y() <= DEST_Y && in_owner.state_machine())
        in_owner.state_machine()->change_state(&state_tuto_ready_kolu_chase::getInstance());
}

}  // namespace stages::game::state::tutorial::world3_end_ready
