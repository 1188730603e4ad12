#pragma once
// The opening of a chase stage: Zizi, the rabbit with the gold box, stands
// facing the player; the heroine is not there yet.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready::chase {

class state_ready_chase_zizi_idle : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_chase_zizi_idle(guard) {}
    state_ready_chase_zizi_idle(const state_ready_chase_zizi_idle&) = delete;
    state_ready_chase_zizi_idle& operator=(const state_ready_chase_zizi_idle&) = delete;

    static constexpr double DURATION = 1.5;
    static state_ready_chase_zizi_idle& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    double total_time_ = 0;
};

}  // namespace stages::game::state::ready::chase
