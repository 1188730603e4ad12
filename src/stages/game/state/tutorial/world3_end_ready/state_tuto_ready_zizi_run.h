/*
 * Declares a state that ends by how far Zizi has come, not by time.
 */
#pragma once
// Zizi runs off up the field.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world3_end_ready {

class state_tuto_ready_zizi_run : public tutorial::tuto_state<state_tuto_ready_zizi_run> {
    // The constructor is private, so the base needs this to build the instance.
    friend tutorial::tuto_state<state_tuto_ready_zizi_run>;
    state_tuto_ready_zizi_run() = default;

public:
    static constexpr double VEL = 1000;
    // Heights shrink upward, so the run ends at this y or less.
    static constexpr double DEST_Y = 600;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::world3_end_ready
