/*
 * The move is started in enter and the pause made in execute, with no data carried from one to the
 * other.
 */
#pragma once
// Lily goes over to Penny; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_penny {

class state_tuto_lily_move_to_penny : public tutorial::tuto_state<state_tuto_lily_move_to_penny> {
    // Needed by the base, since the constructor below is private.
    friend tutorial::tuto_state<state_tuto_lily_move_to_penny>;
    state_tuto_lily_move_to_penny() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_penny
