#pragma once
// Question marks over the heroine and, one after the other, her two
// companions.
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial {

class state_tuto_kolu_and_friends_question : public first_frame_state<state_tuto_kolu_and_friends_question> {
    friend world_tuto_state<state_tuto_kolu_and_friends_question>;
    state_tuto_kolu_and_friends_question() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial
