/*
 * Sets the heroine moving by herself once on entering, then advances the game by each frame's
 * elapsed time.
 */
#include "stages/game/state/tutorial/state_tuto_play.h"

#include "stages/game/stage_field.h"

namespace stages::game::state::tutorial {

void state_tuto_play::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) hero->auto_move();
}

void state_tuto_play::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    in_owner.update_game(in_elapsed);
}

}  // namespace stages::game::state::tutorial
