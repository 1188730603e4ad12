/*
 * Each execute moves Lily and the heroine up by the same step until the heroine reaches DEST_Y;
 * then it starts the letter's fade, asks for the next story step and pauses.
 */
#include "stages/game/state/tutorial/world6_end/state_tuto_take_letter.h"

#include "obj/character/hero/hero.h"
#include "runtime/display/image.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::tutorial::world6_end {

namespace {
constexpr double NEXT_STEP_MS = 1000;
}

void state_tuto_take_letter::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const double step = VEL * in_elapsed;
    if (auto lily = lily_of(in_owner)) lily->set_y(lily->y() - step);
    auto* hero = in_owner.hero();
    if (hero) hero->set_y(hero->y() - step);
    // The heroine alone decides the arrival. Without her this test is false, so the ending runs on
    // the first call.
    if (hero && hero->y() > DEST_Y) return;
    // Takes back the overshoot: from 552 a step of 4 gives 548, which becomes 550. Lily keeps
    // hers.
    if (hero) hero->set_y(DEST_Y);
    auto* scene = game_end::end_walk::normal_of(in_owner);
    if (scene) fade_out(scene->img_reward().get(), CUT_FADE_SEC, rt::transition::quad_ease_out);
    ::tutorial::logic::tutorial_manager::getInstance().next_step(NEXT_STEP_MS);
    pause(in_owner);
}

}  // namespace stages::game::state::tutorial::world6_end
