/*
 * A story state that makes its one change in enter and pauses in execute, keeping no data of its
 * own.
 */
#pragma once
// Richard's bubbles go.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

class state_tuto_richard_talk_hide : public tutorial::tuto_state<state_tuto_richard_talk_hide> {
    // Lets the base reach the private constructor, which is closed to other code.
    friend tutorial::tuto_state<state_tuto_richard_talk_hide>;
    state_tuto_richard_talk_hide() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_go_nightmare
