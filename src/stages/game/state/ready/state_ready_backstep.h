#pragma once
// The heroine steps back down to her play height while the board drops
// in from above and slows to the chapter's speed, both in the same time.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_ready_backstep : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_backstep(guard) {}
    state_ready_backstep(const state_ready_backstep&) = delete;
    state_ready_backstep& operator=(const state_ready_backstep&) = delete;

    static constexpr double DURATION = 1.5;
    // The board's height when it starts to drop in.
    static constexpr double BOARD_ENTRY_Y = -226;
    static state_ready_backstep& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    double total_time_ = 0;
    // The heroine's own speed law for the way back down.
    double vel_ = 0;
    double accel_ = 0;
    double dest_vel_ = 0;
};

}  // namespace stages::game::state::ready
