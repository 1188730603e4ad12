#include "stages/game/state/shield_attack_state.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/time_stop/state_time_stop.h"

namespace stages::game::state {

void shield_attack_state::enter(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    attack_.enter(*stage);
}

void shield_attack_state::execute(stages::game::istage_field& in_owner, double in_elapsed) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    if (!attack_.execute(*stage, in_elapsed)) return;
    // The board crawls on for a moment before it speeds up again.
    auto& stop = time_stop::state_time_stop::getInstance();
    stop.set_use_shield();
    if (auto* machine = stage->state_machine()) machine->change_state(&stop);
}

void shield_attack_state::exit(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    attack_.exit(*stage);
}

}  // namespace stages::game::state
