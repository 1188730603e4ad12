#pragma once
// Zizi stands facing the player for two seconds; then the lesson talks.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_ready {

class state_tuto_ready_zizi_idle : public tutorial::tuto_state<state_tuto_ready_zizi_idle> {
    friend tutorial::tuto_state<state_tuto_ready_zizi_idle>;
    state_tuto_ready_zizi_idle() = default;

public:
    static constexpr double DURATION = 2;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;

private:
    double timer_ = 0;
};

}  // namespace stages::game::state::tutorial::world3_end_ready
