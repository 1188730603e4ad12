#pragma once
// World 3's opening: Zizi walks down to the heroine, once her skeletons
// have come, then runs away with the gold box.
#include <memory>

#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_zizi_walk : public world_tuto_state<state_tuto_zizi_walk> {
    friend world_tuto_state<state_tuto_zizi_walk>;
    state_tuto_zizi_walk() = default;

public:
    static constexpr double VEL = 50;
    void enter(stages::world::stage_world& in_owner) override;
    void execute(stages::world::stage_world& in_owner, double in_elapsed) override;

private:
    double dest_y_ = 0;
};

}  // namespace stages::world::state::tutorial::world3_start
