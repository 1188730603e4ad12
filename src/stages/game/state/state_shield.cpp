/*
 * Gives the run's owner the factory for state_shield; the behaviour itself lies in the base class
 * shield_attack_state.
 */
#include "stages/game/state/state_shield.h"

#include <memory>

#include "common_lib/owner/owners.h"

namespace stages::game::state {

state_shield& state_shield::getInstance() {
    return common_lib::owner::run().get<state_shield>(
        [] { return std::unique_ptr<state_shield>(new state_shield(guard{})); });
}

}  // namespace stages::game::state
