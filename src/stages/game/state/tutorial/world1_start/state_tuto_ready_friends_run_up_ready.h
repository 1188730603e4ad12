#pragma once
// The companions see the chaser: question marks over them, and a second
// later they run.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world1_start {

class state_tuto_ready_friends_run_up_ready : public tutorial::tuto_state<state_tuto_ready_friends_run_up_ready> {
    friend tutorial::tuto_state<state_tuto_ready_friends_run_up_ready>;
    state_tuto_ready_friends_run_up_ready() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;

private:
    double timer_ = 0;
};

}  // namespace stages::game::state::tutorial::world1_start
