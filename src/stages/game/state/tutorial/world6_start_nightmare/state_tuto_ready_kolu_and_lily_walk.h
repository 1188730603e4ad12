#pragma once
// World 6's boss opens with the heroine and Lily walking up from the
// bottom of the screen to her start height.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_start_nightmare {

class state_tuto_ready_kolu_and_lily_walk : public tutorial::tuto_state<state_tuto_ready_kolu_and_lily_walk> {
    friend tutorial::tuto_state<state_tuto_ready_kolu_and_lily_walk>;
    state_tuto_ready_kolu_and_lily_walk() = default;

public:
    static constexpr double VEL = 200;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_start_nightmare
