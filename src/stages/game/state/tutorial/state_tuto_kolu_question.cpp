/*
 * Pops one question mark without delay on entering and pauses on the first execute; without a
 * heroine it just pauses.
 */
#include "stages/game/state/tutorial/state_tuto_kolu_question.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial {

void state_tuto_kolu_question::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) question_mark(in_owner, hero->x(), hero->y());
}

void state_tuto_kolu_question::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial
