#pragma once
// Lily goes to the flower on the rock; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_find_flower {

class state_tuto_take_flower : public tutorial::tuto_state<state_tuto_take_flower> {
    friend tutorial::tuto_state<state_tuto_take_flower>;
    state_tuto_take_flower() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_find_flower
