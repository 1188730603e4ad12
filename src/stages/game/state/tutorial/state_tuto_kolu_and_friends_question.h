#pragma once
// Question marks over the heroine and, one after the other, her two
// companions; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_kolu_and_friends_question : public tuto_state<state_tuto_kolu_and_friends_question> {
    friend tuto_state<state_tuto_kolu_and_friends_question>;
    state_tuto_kolu_and_friends_question() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial
