#pragma once
// Zizi has taken the gold box: the heroine is puzzled and Zizi runs up the
// map until she jumps.
#include <memory>

#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_zizi_runaway : public world_tuto_state<state_tuto_zizi_runaway> {
    friend world_tuto_state<state_tuto_zizi_runaway>;
    state_tuto_zizi_runaway() = default;

public:
    static constexpr double VEL = 500;
    void enter(stages::world::stage_world& in_owner) override;
    void execute(stages::world::stage_world& in_owner, double in_elapsed) override;

private:
    double dest_y_ = 0;
};

}  // namespace stages::world::state::tutorial::world3_start
