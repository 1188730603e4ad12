#pragma once
// The heroine halts before a guided tile and turns to the player for help
// until the lesson moves on; leaving, she thanks and turns back.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_stop_near_guide : public tuto_state<state_tuto_stop_near_guide> {
    friend tuto_state<state_tuto_stop_near_guide>;
    state_tuto_stop_near_guide() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial
