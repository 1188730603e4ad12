#pragma once
// Where the run stands while a lesson talks or waits: board, figures and
// HUD still (their tweens and animations play on).
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_pause : public tuto_state<state_tuto_pause> {
    friend tuto_state<state_tuto_pause>;
    state_tuto_pause() = default;
};

}  // namespace stages::game::state::tutorial
