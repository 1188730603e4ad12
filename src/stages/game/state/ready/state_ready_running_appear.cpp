#include "stages/game/state/ready/state_ready_running_appear.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "obj/character/chaser/chaser.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_run.h"

namespace stages::game::state::ready {

state_ready_running_appear& state_ready_running_appear::getInstance() {
    return common_lib::owner::run().get<state_ready_running_appear>(
        [] { return std::unique_ptr<state_ready_running_appear>(new state_ready_running_appear(guard{})); });
}

void state_ready_running_appear::enter(stages::game::stage_field& in_owner) {
    // Below the visible board, so that she runs in from the bottom.
    if (auto* hero = in_owner.hero()) hero->set_y(logic::enums::HEIGHT);
    if (auto* chaser = in_owner.chaser()) chaser->reset();
}

void state_ready_running_appear::execute(stages::game::stage_field& in_owner, double) {
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_ready_run::getInstance());
}

// Nothing to undo: the run-up takes her from below the board.
void state_ready_running_appear::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready
