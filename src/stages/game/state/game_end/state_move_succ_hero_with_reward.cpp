/*
 * Fetches the shared instance from the run owner, passing a factory that builds it; succ_walk does
 * the pushing, switched on by the constructor's settings.
 */
#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace stages::game::state::game_end {

state_move_succ_hero_with_reward& state_move_succ_hero_with_reward::getInstance() {
    return common_lib::owner::run().get<state_move_succ_hero_with_reward>(
        [] { return std::unique_ptr<state_move_succ_hero_with_reward>(new state_move_succ_hero_with_reward(guard{})); });
}

}  // namespace stages::game::state::game_end
