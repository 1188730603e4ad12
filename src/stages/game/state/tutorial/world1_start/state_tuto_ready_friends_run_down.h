#pragma once
// The companions run down from above the screen and stop at the top of
// the field, facing the heroine; the lesson goes on.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world1_start {

class state_tuto_ready_friends_run_down : public tutorial::tuto_state<state_tuto_ready_friends_run_down> {
    friend tutorial::tuto_state<state_tuto_ready_friends_run_down>;
    state_tuto_ready_friends_run_down() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world1_start
