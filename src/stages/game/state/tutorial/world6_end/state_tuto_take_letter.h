#pragma once
// The heroine and Lily walk up to the letter, which fades as she takes it.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_end {

class state_tuto_take_letter : public tutorial::tuto_state<state_tuto_take_letter> {
    friend tutorial::tuto_state<state_tuto_take_letter>;
    state_tuto_take_letter() = default;

public:
    static constexpr double VEL = 200;
    static constexpr double DEST_Y = 550;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_end
