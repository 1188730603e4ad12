#pragma once
// The start word shows for a second while the board already moves and
// the heroine may change column; nothing collides yet. Help asked for during
// the opening is shown when it ends.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_start : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_start(guard) {}
    state_start(const state_start&) = delete;
    state_start& operator=(const state_start&) = delete;

    static constexpr double DURATION = 1;
    static state_start& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    double total_time_ = 0;
};

}  // namespace stages::game::state::ready
