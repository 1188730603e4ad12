/*
 * Moves Zizi and the heroine up at 1000 a second, pets and chaser updated after them, until the
 * heroine is at y 360 or above; with no heroine it ends on the first frame.
 */
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_kolu_chase_top.h"

#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world3_end_ready {

void state_tuto_ready_kolu_chase_top::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const double step = VEL * in_elapsed;
    if (auto* zizi = in_owner.zizi()) zizi->set_y(zizi->y() - step);
    auto* hero = in_owner.hero();
    if (hero) hero->set_y(hero->y() - step);
    if (auto* pets = in_owner.pet_list()) pets->update_pos_along_hero();
    in_owner.update_chaser_pos(false);
    if (!hero || hero->y() <= DEST_Y) pause_and_next_step(in_owner);
}

// Zizi is cleared only on leaving, since each frame until then still moves her.
void state_tuto_ready_kolu_chase_top::exit(stages::game::stage_field& in_owner) { in_owner.clear_zizi(); }

}  // namespace stages::game::state::tutorial::world3_end_ready
