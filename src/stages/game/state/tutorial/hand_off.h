#pragma once
// The moves a tutorial state of the game screen makes when its moment is
// over, and the question mark it pops over a figure.
namespace stages::game {
class stage_field;
}

namespace stages::game::state::tutorial {

// To the pause state, where the run stands while the lesson talks.
void pause(stages::game::stage_field& in_owner);
// The pause state, then the lesson's next step at once: a state that step
// raises switches the machine again within this frame.
void pause_and_next_step(stages::game::stage_field& in_owner);
// A question mark over the figure at (x, y), after the delay in seconds.
void question_mark(stages::game::stage_field& in_owner, double in_x, double in_y, double in_delay = 0);

}  // namespace stages::game::state::tutorial
