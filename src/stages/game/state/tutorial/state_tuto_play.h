#pragma once
// The run plays under the lesson: the board scrolls and the heroine runs
// by herself, with no collisions, enemies, boss or time limit.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_play : public tuto_state<state_tuto_play> {
    friend tuto_state<state_tuto_play>;
    state_tuto_play() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial
