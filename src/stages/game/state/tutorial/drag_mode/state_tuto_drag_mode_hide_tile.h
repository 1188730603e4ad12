/*
 * Declares a state that does its work once in enter and leaves through execute, with the empty
 * exit of its base.
 */
#pragma once
// The tile the pointer lifts leaves its cell.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::drag_mode {

class state_tuto_drag_mode_hide_tile : public tutorial::tuto_state<state_tuto_drag_mode_hide_tile> {
    friend tutorial::tuto_state<state_tuto_drag_mode_hide_tile>;
    // Private, so that the befriended base creates the instance in getInstance.
    state_tuto_drag_mode_hide_tile() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::drag_mode
