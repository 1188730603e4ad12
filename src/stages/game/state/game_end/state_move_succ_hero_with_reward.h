#pragma once
// The walk off the top at half speed in which the heroine, once she
// touches the reward picture standing on the road, pushes it ahead of her.
#include "stages/game/state/game_end/succ_walk.h"

namespace stages::game::state::game_end {

class state_move_succ_hero_with_reward : public succ_walk {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double VEL = 500;
    static constexpr double FPS = 24;

    explicit state_move_succ_hero_with_reward(guard) : succ_walk({VEL, FPS, true, false}) {}
    state_move_succ_hero_with_reward(const state_move_succ_hero_with_reward&) = delete;
    state_move_succ_hero_with_reward& operator=(const state_move_succ_hero_with_reward&) = delete;

    static state_move_succ_hero_with_reward& getInstance();
};

}  // namespace stages::game::state::game_end
