/*
 * Switches the state machine to the pause state, moves the lesson on when asked, and pops question
 * marks; a missing machine or effect layer is passed over.
 */
#include "stages/game/state/tutorial/hand_off.h"

#include "stages/game/effect/pop_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game::state::tutorial {

namespace {
constexpr const char* QUESTION = "game/ui/monster_warning/question";
// Offsets from the figure's position: a figure at (100, 200) gets its mark at (160, 135).
constexpr double QUESTION_DX = 60;
constexpr double QUESTION_DY = -65;
}  // namespace

void pause(stages::game::stage_field& in_owner) {
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_tuto_pause::getInstance());
}

void pause_and_next_step(stages::game::stage_field& in_owner) {
    // Has to come first, since a pause after next_step would replace the state that step raised.
    pause(in_owner);
    ::tutorial::logic::tutorial_manager::getInstance().next_step();
}

void question_mark(stages::game::stage_field& in_owner, double in_x, double in_y, double in_delay) {
    if (auto* effects = in_owner.pop_effect()) effects->make(QUESTION, in_x + QUESTION_DX, in_y + QUESTION_DY, in_delay);
}

}  // namespace stages::game::state::tutorial
