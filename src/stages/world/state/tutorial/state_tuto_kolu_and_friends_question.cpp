/*
 * Entering the state passes straight to all_question, which skips whichever figures are absent.
 */
#include "stages/world/state/tutorial/state_tuto_kolu_and_friends_question.h"

namespace stages::world::state::tutorial {

void state_tuto_kolu_and_friends_question::enter(stages::world::stage_world& in_owner) { all_question(in_owner); }

}  // namespace stages::world::state::tutorial
