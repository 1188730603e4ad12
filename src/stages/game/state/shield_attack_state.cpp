/*
 * Runs a shield_attack as a play state by passing enter, execute and exit on to it. When the
 * attack reports that it is done, the state marks the shared time stop as coming from a shield and
 * changes to it.
 */
#include "stages/game/state/shield_attack_state.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/time_stop/state_time_stop.h"

namespace stages::game::state {

void shield_attack_state::enter(stages::game::stage_field& in_owner) {
    attack_.enter(in_owner);
}

void shield_attack_state::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    if (!attack_.execute(in_owner, in_elapsed)) return;
    // The board crawls on for a moment before it speeds up again.
    auto& stop = time_stop::state_time_stop::getInstance();
    // The time stop is one shared object that the charge state also uses, with set_retry, so its
    // kind is set before the change.
    stop.set_use_shield();
    if (auto* machine = in_owner.state_machine()) machine->change_state(&stop);
}

void shield_attack_state::exit(stages::game::stage_field& in_owner) {
    attack_.exit(in_owner);
}

}  // namespace stages::game::state
