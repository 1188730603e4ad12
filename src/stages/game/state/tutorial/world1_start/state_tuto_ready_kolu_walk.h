#pragma once
// The opening lesson's first moment: the heroine walks in from the foot of
// the screen to her start height, and the lesson goes on.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world1_start {

class state_tuto_ready_kolu_walk : public tutorial::tuto_state<state_tuto_ready_kolu_walk> {
    friend tutorial::tuto_state<state_tuto_ready_kolu_walk>;
    state_tuto_ready_kolu_walk() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world1_start
