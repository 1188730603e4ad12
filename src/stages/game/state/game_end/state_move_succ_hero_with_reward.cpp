#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"

namespace stages::game::state::game_end {

state_move_succ_hero_with_reward& state_move_succ_hero_with_reward::getInstance() {
    static state_move_succ_hero_with_reward instance{guard{}};
    return instance;
}

}  // namespace stages::game::state::game_end
