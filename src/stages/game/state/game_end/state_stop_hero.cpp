/*
 * Slows the stage to FPS_FREEZE, adds up frame time and changes to state_result when the sum
 * reaches the stored hold.
 */
#include "stages/game/state/game_end/state_stop_hero.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"

namespace stages::game::state::game_end {

state_stop_hero& state_stop_hero::getInstance() {
    return common_lib::owner::run().get<state_stop_hero>(
        [] { return std::unique_ptr<state_stop_hero>(new state_stop_hero(guard{})); });
}

void state_stop_hero::enter(stages::game::stage_field& in_owner) {
    elapsed_ = 0;
    in_owner.set_fps(stage_field::FPS_FREEZE);
}

// Bonus-gold stages end like any other stage, so the decision follows
// whatever the clear type.
void state_stop_hero::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    elapsed_ += in_elapsed;
    // Ends on the first frame at or past the hold: 1 second with frames of 0.4 ends on the third,
    // at 1.2.
    if (elapsed_ < duration_) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_result::getInstance());
}

void state_stop_hero::exit(stages::game::stage_field&) {
    duration_ = 0;
}

}  // namespace stages::game::state::game_end
