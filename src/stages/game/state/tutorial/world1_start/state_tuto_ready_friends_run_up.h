#pragma once
// The companions run off the top of the screen; the heroine wonders why,
// and the run pauses while the lesson goes on by its own delay.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world1_start {

class state_tuto_ready_friends_run_up : public tutorial::tuto_state<state_tuto_ready_friends_run_up> {
    friend tutorial::tuto_state<state_tuto_ready_friends_run_up>;
    state_tuto_ready_friends_run_up() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world1_start
