#pragma once
// Before world 3's boss: Zizi walks in where the heroine would, up to her
// start height.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_ready {

class state_tuto_ready_zizi_walk : public tutorial::tuto_state<state_tuto_ready_zizi_walk> {
    friend tutorial::tuto_state<state_tuto_ready_zizi_walk>;
    state_tuto_ready_zizi_walk() = default;

public:
    static constexpr double VEL = 500;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world3_end_ready
