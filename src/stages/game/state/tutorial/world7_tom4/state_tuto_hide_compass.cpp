/*
 * Entry starts the fade of the end scene's reward image, and execute pauses without testing
 * whether the fade is over.
 */
#include "stages/game/state/tutorial/world7_tom4/state_tuto_hide_compass.h"

#include "runtime/display/image.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world7_tom4 {

void state_tuto_hide_compass::enter(stages::game::stage_field& in_owner) {
    // No time or curve is given, so fade_out's defaults apply, unlike in state_tuto_take_letter.
    if (auto* scene = game_end::end_walk::normal_of(in_owner)) fade_out(scene->img_reward().get());
}

void state_tuto_hide_compass::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world7_tom4
