#pragma once
// World 4's Zerizov fades out; other stories have nothing to take away.
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial {

class state_tuto_disappear_ghost : public first_frame_state<state_tuto_disappear_ghost> {
    friend world_tuto_state<state_tuto_disappear_ghost>;
    state_tuto_disappear_ghost() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial
