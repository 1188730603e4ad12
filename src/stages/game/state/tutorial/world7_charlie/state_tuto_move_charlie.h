/*
 * The slide is started in enter and the pause made in execute; nothing is stored, so each entry
 * starts from the scene as it stands.
 */
#pragma once
// Charlie steps aside; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world7_charlie {

class state_tuto_move_charlie : public tutorial::tuto_state<state_tuto_move_charlie> {
    // Opens the private constructor to the base alone.
    friend tutorial::tuto_state<state_tuto_move_charlie>;
    state_tuto_move_charlie() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world7_charlie
