#pragma once
// The short chase opening of a run started again on the shown screen: Zizi
// runs in from the bottom edge.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready::chase {

class state_ready_chase_running_appear : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_chase_running_appear(guard) {}
    state_ready_chase_running_appear(const state_ready_chase_running_appear&) = delete;
    state_ready_chase_running_appear& operator=(const state_ready_chase_running_appear&) = delete;

    static state_ready_chase_running_appear& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::ready::chase
