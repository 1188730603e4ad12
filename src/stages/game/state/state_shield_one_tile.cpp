/*
 * Gives the run's owner the factory for state_shield_one_tile; its constructor sets one row and
 * false for shield_attack_state.
 */
#include "stages/game/state/state_shield_one_tile.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace stages::game::state {

state_shield_one_tile& state_shield_one_tile::getInstance() {
    return common_lib::owner::run().get<state_shield_one_tile>(
        [] { return std::unique_ptr<state_shield_one_tile>(new state_shield_one_tile(guard{})); });
}

}  // namespace stages::game::state
