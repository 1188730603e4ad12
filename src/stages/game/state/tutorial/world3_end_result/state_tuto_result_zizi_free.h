#pragma once
// After world 3's boss: Zizi, caught, lets the gold box go into the end
// scene and walks up.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_result {

class state_tuto_result_zizi_free : public tutorial::tuto_state<state_tuto_result_zizi_free> {
    friend tutorial::tuto_state<state_tuto_result_zizi_free>;
    state_tuto_result_zizi_free() = default;

public:
    static constexpr double VEL = 500;
    static constexpr double DEST_Y = 100;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world3_end_result
