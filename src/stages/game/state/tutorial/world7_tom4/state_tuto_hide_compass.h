/*
 * The fade is started in enter and the pause made in execute; the state itself stores nothing
 * about the compass.
 */
#pragma once
// The compass fades; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world7_tom4 {

class state_tuto_hide_compass : public tutorial::tuto_state<state_tuto_hide_compass> {
    // The base needs this to get at the private constructor.
    friend tutorial::tuto_state<state_tuto_hide_compass>;
    state_tuto_hide_compass() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world7_tom4
