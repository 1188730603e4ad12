#pragma once
// Where the run goes when a lesson ends while the game screen stands in one
// of the lesson's own states (its art could not be read, or a step had
// nothing to show): into the ordinary start when the run has not begun,
// else back into play. A lesson that ends in an ordinary state leaves the
// run where it is.
#include "stages/game/brain.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::tutorial {

// The state to change to, or null.
stages::game::brain::play_state* state_after_lesson(stages::game::stage_field& in_owner);

}  // namespace stages::game::state::tutorial
