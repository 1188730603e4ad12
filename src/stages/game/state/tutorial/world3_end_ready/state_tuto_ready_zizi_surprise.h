#pragma once
// Zizi is startled: a burst beside her; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_ready {

class state_tuto_ready_zizi_surprise : public tutorial::tuto_state<state_tuto_ready_zizi_surprise> {
    friend tutorial::tuto_state<state_tuto_ready_zizi_surprise>;
    state_tuto_ready_zizi_surprise() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world3_end_ready
