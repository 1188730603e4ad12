#pragma once
// Shows the story figure of the running lesson, then the pause. A lesson
// without one shows nothing.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_appear_ghost : public tuto_state<state_tuto_appear_ghost> {
    friend tuto_state<state_tuto_appear_ghost>;
    state_tuto_appear_ghost() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial
