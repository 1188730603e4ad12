#pragma once
// Drag play without a run: only the board follows the finger.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::drag_mode {

class state_tuto_drag_mode : public tutorial::tuto_state<state_tuto_drag_mode> {
    friend tutorial::tuto_state<state_tuto_drag_mode>;
    state_tuto_drag_mode() = default;

public:
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::drag_mode
