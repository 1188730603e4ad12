#pragma once
// The heroine and Lily run to the nightmare's entrance, the chaser behind.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

class state_tuto_run_to_nightmare : public tutorial::tuto_state<state_tuto_run_to_nightmare> {
    friend tutorial::tuto_state<state_tuto_run_to_nightmare>;
    state_tuto_run_to_nightmare() = default;

public:
    static constexpr double VEL = 1000;
    static constexpr double DEST_Y = 300;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_go_nightmare
