/*
 * Fetches the shared instance from the run owner, passing a factory that builds it; succ_walk
 * supplies all of the walking.
 */
#include "stages/game/state/game_end/state_move_succ_hero.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace stages::game::state::game_end {

state_move_succ_hero& state_move_succ_hero::getInstance() {
    return common_lib::owner::run().get<state_move_succ_hero>(
        [] { return std::unique_ptr<state_move_succ_hero>(new state_move_succ_hero(guard{})); });
}

}  // namespace stages::game::state::game_end
