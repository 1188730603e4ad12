/*
 * Brings the heroine in at the bottom edge and the chaser at her x, then moves her and Zizi up by
 * the same step each frame, so the gap between them holds. Zizi's height, not the heroine's, ends
 * the state.
 */
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_kolu_chase.h"

#include "logic/enums.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world3_end_ready {

namespace {
// The chaser comes in for a point this far above the screen's bottom edge.
constexpr double CHASER_POINT_ABOVE_BOTTOM = 200;
}  // namespace

void state_tuto_ready_kolu_chase::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) {
        hero->set_y(logic::enums::HEIGHT);
        hero->show();
        hero->set_view_back();
        hero->set_fps(stages::game::stage_field::FPS_HURRY);
        if (auto* chaser = in_owner.chaser())
            chaser->appear(hero->x(), logic::enums::HEIGHT - CHASER_POINT_ABOVE_BOTTOM, true);
    }
    if (auto* pets = in_owner.pet_list()) pets->show();
}

void state_tuto_ready_kolu_chase::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const double step = VEL * in_elapsed;
    auto* zizi = in_owner.zizi();
    if (zizi) zizi->set_y(zizi->y() - step);
    if (auto* hero = in_owner.hero()) hero->set_y(hero->y() - step);
    // Done after the heroine has moved, so the pets go by her new height.
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    // Without Zizi the state ends on its first frame. From y 600, where her run hands over, she
    // has 500 to go, about half a second.
    if (!zizi || zizi->y() <= DEST_Y) pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world3_end_ready
