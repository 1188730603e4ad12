/*
 * Entry moves the end scene's reward image to a height taken from the heroine, and execute pauses.
 */
#include "stages/game/state/tutorial/world7_tom4/state_tuto_move_compass.h"

#include "obj/character/hero/hero.h"
#include "runtime/display/image.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world7_tom4 {

namespace {
constexpr double ABOVE_HERO = -70;
}

void state_tuto_move_compass::enter(stages::game::stage_field& in_owner) {
    auto* scene = game_end::end_walk::normal_of(in_owner);
    // A borrowed pointer, used only within this call; it is null when there is no scene or no
    // image.
    rt::image* compass = scene ? scene->img_reward().get() : nullptr;
    auto* hero = in_owner.hero();
    // The compass keeps its x; with the heroine at y 500 it goes to 430, just above her.
    if (compass && hero) move_to(compass, compass->x(), hero->y() + ABOVE_HERO);
}

void state_tuto_move_compass::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world7_tom4
