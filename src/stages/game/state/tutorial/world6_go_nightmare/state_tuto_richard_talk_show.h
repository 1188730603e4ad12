#pragma once
// Richard's two bubbles, with the lines of the story's step.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

class state_tuto_richard_talk_show : public tutorial::tuto_state<state_tuto_richard_talk_show> {
    friend tutorial::tuto_state<state_tuto_richard_talk_show>;
    state_tuto_richard_talk_show() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world6_go_nightmare
