#pragma once
// World 3's opening: the heroine and her companions turn their backs.
#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_kolu_show_back : public first_frame_state<state_tuto_kolu_show_back> {
    friend world_tuto_state<state_tuto_kolu_show_back>;
    state_tuto_kolu_show_back() = default;

public:
    void enter(stages::world::stage_world& in_owner) override;
};

}  // namespace stages::world::state::tutorial::world3_start
