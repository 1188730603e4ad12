#pragma once
// The heroine runs up the screen to her turning height; then the intro
// and the background scroll down under her until the intro has passed.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_ready_run : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_run(guard) {}
    state_ready_run(const state_ready_run&) = delete;
    state_ready_run& operator=(const state_ready_run&) = delete;

    static constexpr double DEST_Y = 360;
    static constexpr double VEL_NORMAL = 1500;
    static constexpr double VEL_SURVIVAL = 2000;
    static state_ready_run& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    bool is_hero_moving_ = false;
    double vel_ = 0;
};

}  // namespace stages::game::state::ready
