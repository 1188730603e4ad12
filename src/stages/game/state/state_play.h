#pragma once
// Normal play: every frame the heroine's contact is checked first, and
// unless a tile blocks her the board, the figures, the time limit, the
// enemies and the boss move on.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state {

class state_play : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_play(guard) {}
    state_play(const state_play&) = delete;
    state_play& operator=(const state_play&) = delete;

    static state_play& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state
