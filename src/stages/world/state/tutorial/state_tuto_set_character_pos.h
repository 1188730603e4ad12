#pragma once
// A world's opening story places the companions around the heroine (and,
// in world 3, the heroine herself with the gold box, and Zizi).
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial {

class state_tuto_set_character_pos : public first_frame_state<state_tuto_set_character_pos> {
    friend world_tuto_state<state_tuto_set_character_pos>;
    state_tuto_set_character_pos() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial
