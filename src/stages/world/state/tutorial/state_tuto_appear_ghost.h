#pragma once
// A ghost comes near the heroine by the story that runs (world 2's chaser,
// world 4's Zerizov), then question marks over her and her companions.
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial {

class state_tuto_appear_ghost : public first_frame_state<state_tuto_appear_ghost> {
    friend world_tuto_state<state_tuto_appear_ghost>;
    state_tuto_appear_ghost() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial
