#pragma once
// Zizi gone, the heroine races on up to her running height; leaving takes
// Zizi off the field.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_ready {

class state_tuto_ready_kolu_chase_top : public tutorial::tuto_state<state_tuto_ready_kolu_chase_top> {
    friend tutorial::tuto_state<state_tuto_ready_kolu_chase_top>;
    state_tuto_ready_kolu_chase_top() = default;

public:
    static constexpr double VEL = 1000;
    static constexpr double DEST_Y = 360;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial::world3_end_ready
