#pragma once
// The start info of the stage the player is to play next.
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial {

class state_tuto_show_start_info : public first_frame_state<state_tuto_show_start_info> {
    friend world_tuto_state<state_tuto_show_start_info>;
    state_tuto_show_start_info() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial
