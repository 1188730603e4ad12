#pragma once
// The board halts while the heroine stands close before a guide tile, and
// waits, with no time limit, until a move of the player clears the way;
// the board itself enters and leaves this state.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state {

class state_stop_near_guide : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_stop_near_guide(guard) {}
    state_stop_near_guide(const state_stop_near_guide&) = delete;
    state_stop_near_guide& operator=(const state_stop_near_guide&) = delete;

    static state_stop_near_guide& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state
