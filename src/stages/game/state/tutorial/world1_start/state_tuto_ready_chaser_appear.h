#pragma once
// The chaser shows up behind the heroine and stays there.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world1_start {

class state_tuto_ready_chaser_appear : public tutorial::tuto_state<state_tuto_ready_chaser_appear> {
    friend tutorial::tuto_state<state_tuto_ready_chaser_appear>;
    state_tuto_ready_chaser_appear() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial::world1_start
