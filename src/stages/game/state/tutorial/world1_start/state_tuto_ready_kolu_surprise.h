#pragma once
// The heroine turns to the player in surprise, and the backdrop goes back
// to the start of the opening scenery for the run to come.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world1_start {

class state_tuto_ready_kolu_surprise : public tutorial::tuto_state<state_tuto_ready_kolu_surprise> {
    friend tutorial::tuto_state<state_tuto_ready_kolu_surprise>;
    state_tuto_ready_kolu_surprise() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial::world1_start
