#pragma once
// The opening of a survival run: the heroine and her two friends walk up
// over the bridge to her play height, then wait for the player's start
// (or, in the survival lesson, for its talk on the bridge).
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_ready_survival_bridge_walk : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_survival_bridge_walk(guard) {}
    state_ready_survival_bridge_walk(const state_ready_survival_bridge_walk&) = delete;
    state_ready_survival_bridge_walk& operator=(const state_ready_survival_bridge_walk&) = delete;

    static constexpr double VEL = 200;
    static state_ready_survival_bridge_walk& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::ready
