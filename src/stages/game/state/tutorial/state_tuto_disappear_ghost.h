#pragma once
// Takes the story figure of the running lesson away; the run stays here
// until the lesson raises another state.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_disappear_ghost : public tuto_state<state_tuto_disappear_ghost> {
    friend tuto_state<state_tuto_disappear_ghost>;
    state_tuto_disappear_ghost() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial
