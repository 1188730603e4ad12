#include "stages/game/state/game_end/state_move_succ_hero.h"

namespace stages::game::state::game_end {

state_move_succ_hero& state_move_succ_hero::getInstance() {
    static state_move_succ_hero instance{guard{}};
    return instance;
}

}  // namespace stages::game::state::game_end
