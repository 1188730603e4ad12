#pragma once
// The intro: the heroine comes up from the foot of the screen and walks to
// world 1's first stage. The state stays until the story raises the next.
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::intro {

class state_tuto_kolu_move : public world_tuto_state<state_tuto_kolu_move> {
    friend world_tuto_state<state_tuto_kolu_move>;
    state_tuto_kolu_move() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial::intro
