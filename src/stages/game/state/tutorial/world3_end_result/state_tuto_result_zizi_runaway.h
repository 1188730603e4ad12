#pragma once
// Zizi runs off the top of the screen, the heroine puzzled or not.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_result {

class state_tuto_result_zizi_runaway : public tutorial::tuto_state<state_tuto_result_zizi_runaway> {
    friend tutorial::tuto_state<state_tuto_result_zizi_runaway>;
    state_tuto_result_zizi_runaway() = default;

public:
    static constexpr double VEL = 1000;
    static constexpr double DEST_Y = -200;
    // Whether a question mark pops over the heroine as Zizi runs.
    void set_need_question_effect(bool in_need) { need_question_effect_ = in_need; }
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;

private:
    bool need_question_effect_ = false;
};

}  // namespace stages::game::state::tutorial::world3_end_result
