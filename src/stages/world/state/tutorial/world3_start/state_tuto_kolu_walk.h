#pragma once
// The heroine and her companions walk up to world 3's first stage, the view
// following her.
#include <memory>

#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_kolu_walk : public world_tuto_state<state_tuto_kolu_walk> {
    friend world_tuto_state<state_tuto_kolu_walk>;
    state_tuto_kolu_walk() = default;

public:
    static constexpr double VEL = 500;
    void enter(stages::world::stage_world& in_owner) override;
    void execute(stages::world::stage_world& in_owner, double in_elapsed) override;

private:
    double dest_y_ = 0;
};

}  // namespace stages::world::state::tutorial::world3_start
