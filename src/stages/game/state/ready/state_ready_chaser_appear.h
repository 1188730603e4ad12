#pragma once
// The opening of a run: the heroine stands facing the player while the
// chaser fades in behind her; she notices it, startled, and turns to run.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_ready_chaser_appear : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_chaser_appear(guard) {}
    state_ready_chaser_appear(const state_ready_chaser_appear&) = delete;
    state_ready_chaser_appear& operator=(const state_ready_chaser_appear&) = delete;

    static constexpr double NOTICE_DURATION = 1.5;
    static constexpr double START_DURATION = 2.2;
    static state_ready_chaser_appear& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    double total_time_ = 0;
    bool is_noticed_ = false;
};

}  // namespace stages::game::state::ready
