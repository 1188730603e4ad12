#pragma once
// The game screen stands idle while the lesson talks: nothing moves, yet
// the player may grab tiles.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto : public tuto_state<state_tuto> {
    friend tuto_state<state_tuto>;
    state_tuto() = default;
};

}  // namespace stages::game::state::tutorial
