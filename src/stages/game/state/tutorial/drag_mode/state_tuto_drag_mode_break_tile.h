#pragma once
// The lifted tile comes down at the end of the bottom row, which breaks.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::drag_mode {

class state_tuto_drag_mode_break_tile : public tutorial::tuto_state<state_tuto_drag_mode_break_tile> {
    friend tutorial::tuto_state<state_tuto_drag_mode_break_tile>;
    state_tuto_drag_mode_break_tile() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::drag_mode
