#pragma once
// World 3's bridge fades in; the story goes on a second later.
#include <memory>

#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_use_bridge : public world_tuto_state<state_tuto_use_bridge> {
    friend world_tuto_state<state_tuto_use_bridge>;
    state_tuto_use_bridge() = default;

public:
    static constexpr double DURATION = 1;
    void enter(stages::world::stage_world& in_owner) override;
    void execute(stages::world::stage_world& in_owner, double in_elapsed) override;

private:
    double total_time_ = 0;
};

}  // namespace stages::world::state::tutorial::world3_start
