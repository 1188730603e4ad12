#pragma once
// The heroine, Lily and the chaser rise into the nightmare and fade; Lily
// and the chaser leave the field when the state is left.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

class state_tuto_enter_nightmare : public tutorial::tuto_state<state_tuto_enter_nightmare> {
    friend tutorial::tuto_state<state_tuto_enter_nightmare>;
    state_tuto_enter_nightmare() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial::world6_go_nightmare
