#include "stages/game/state/state_shield.h"

namespace stages::game::state {

state_shield& state_shield::getInstance() {
    static state_shield instance{guard{}};
    return instance;
}

}  // namespace stages::game::state
