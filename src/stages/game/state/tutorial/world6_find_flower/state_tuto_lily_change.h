#pragma once
// Lily takes the flower and turns to face the heroine; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_find_flower {

class state_tuto_lily_change : public tutorial::tuto_state<state_tuto_lily_change> {
    friend tutorial::tuto_state<state_tuto_lily_change>;
    state_tuto_lily_change() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_find_flower
