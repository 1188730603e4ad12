#pragma once
// The heroine runs in from the bottom edge after Zizi, the chaser close
// behind her.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready::chase {

class state_ready_chase_kolu_run : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_chase_kolu_run(guard) {}
    state_ready_chase_kolu_run(const state_ready_chase_kolu_run&) = delete;
    state_ready_chase_kolu_run& operator=(const state_ready_chase_kolu_run&) = delete;

    // The heroine runs until her y is this or less.
    static constexpr double DEST_Y = 360;
    static constexpr double VEL = 1000;
    static state_ready_chase_kolu_run& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::ready::chase
