#pragma once
// The return after a fast-up: the emptied board comes back from above the
// screen in 1.5 s, slowing to the speed it had before the sweep; then play
// resumes, unless the mission's closing sweep takes over first.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::fastup {

class state_fastup_end : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_fastup_end(guard) {}
    state_fastup_end(const state_fastup_end&) = delete;
    state_fastup_end& operator=(const state_fastup_end&) = delete;

    // The board's height when it comes back, and the time it takes.
    static constexpr double ENTRY_Y = -226;
    static constexpr double SLIDE_SEC = 1.5;

    static state_fastup_end& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::fastup
