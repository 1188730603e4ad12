#pragma once
// The heroine goes up to Zizi, who lets go of the gold box as she arrives.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world8_end_result {

class state_tuto_result_kolu_go_to_zizi : public tutorial::tuto_state<state_tuto_result_kolu_go_to_zizi> {
    friend tutorial::tuto_state<state_tuto_result_kolu_go_to_zizi>;
    state_tuto_result_kolu_go_to_zizi() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world8_end_result
