#pragma once
// Zizi walks off up the map; leaving the state, however it ends, takes her
// off the map.
#include <memory>

#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_zizi_walk_out : public world_tuto_state<state_tuto_zizi_walk_out> {
    friend world_tuto_state<state_tuto_zizi_walk_out>;
    state_tuto_zizi_walk_out() = default;

public:
    static constexpr double VEL = 300;
    void enter(stages::world::stage_world& in_owner) override;
    void execute(stages::world::stage_world& in_owner, double in_elapsed) override;
    void exit(stages::world::stage_world& in_owner) override;

private:
    double dest_y_ = 0;
};

}  // namespace stages::world::state::tutorial::world3_start
