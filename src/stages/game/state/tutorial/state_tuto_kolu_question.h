#pragma once
// A question mark over the heroine, then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_kolu_question : public tuto_state<state_tuto_kolu_question> {
    friend tuto_state<state_tuto_kolu_question>;
    state_tuto_kolu_question() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial
