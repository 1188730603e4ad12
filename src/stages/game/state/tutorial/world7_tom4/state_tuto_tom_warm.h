/*
 * The swap is made whole in enter, so execute has only the pause left to do, and nothing is
 * stored.
 */
#pragma once
// Tom's heart turns warm; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world7_tom4 {

class state_tuto_tom_warm : public tutorial::tuto_state<state_tuto_tom_warm> {
    // Gives the base access to the private constructor.
    friend tutorial::tuto_state<state_tuto_tom_warm>;
    state_tuto_tom_warm() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world7_tom4
