#pragma once
// The heroine comes up from the bottom with the chaser behind her, racing
// after Zizi.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_ready {

class state_tuto_ready_kolu_chase : public tutorial::tuto_state<state_tuto_ready_kolu_chase> {
    friend tutorial::tuto_state<state_tuto_ready_kolu_chase>;
    state_tuto_ready_kolu_chase() = default;

public:
    static constexpr double VEL = 1000;
    static constexpr double DEST_Y = 100;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world3_end_ready
