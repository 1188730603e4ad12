#pragma once
// After a successful goal: the heroine runs off the top of the screen at
// 1000 units a second and her two companions follow.
#include "stages/game/state/game_end/succ_walk.h"

namespace stages::game::state::game_end {

class state_move_succ_hero : public succ_walk {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double VEL = 1000;
    static constexpr double FPS = 72;

    explicit state_move_succ_hero(guard) : succ_walk({VEL, FPS, false, true}) {}
    state_move_succ_hero(const state_move_succ_hero&) = delete;
    state_move_succ_hero& operator=(const state_move_succ_hero&) = delete;

    static state_move_succ_hero& getInstance();
};

}  // namespace stages::game::state::game_end
