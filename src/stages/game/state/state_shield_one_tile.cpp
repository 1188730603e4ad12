#include "stages/game/state/state_shield_one_tile.h"

namespace stages::game::state {

state_shield_one_tile& state_shield_one_tile::getInstance() {
    static state_shield_one_tile instance{guard{}};
    return instance;
}

}  // namespace stages::game::state
