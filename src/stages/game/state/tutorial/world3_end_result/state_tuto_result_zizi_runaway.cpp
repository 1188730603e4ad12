/*
 * Turns Zizi away and moves her up at 1000 a second until y -200, then hands the lesson on, or
 * does so at once if she is missing.
 */
#include "stages/game/state/tutorial/world3_end_result/state_tuto_result_zizi_runaway.h"

#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world3_end_result {

void state_tuto_result_zizi_runaway::enter(stages::game::stage_field& in_owner) {
    // Entering doesn't clear the flag, so the choice holds for later visits until it is set again;
    // it must be set before entering.
    if (need_question_effect_)
        if (auto* hero = in_owner.hero()) question_mark(in_owner, hero->x(), hero->y());
    if (auto* zizi = in_owner.zizi()) {
        zizi->set_view_back();
        zizi->set_fps(stages::game::stage_field::FPS_HURRY);
    }
}

void state_tuto_result_zizi_runaway::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* zizi = in_owner.zizi();
    if (zizi) zizi->set_y(zizi->y() - VEL * in_elapsed);
    if (!zizi || zizi->y() <= DEST_Y) pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world3_end_result
