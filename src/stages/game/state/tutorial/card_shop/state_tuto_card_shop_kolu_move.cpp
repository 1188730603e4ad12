/*
 * Moves the heroine up by hand each frame until she reaches DEST_Y, then changes to the fading
 * state.
 */
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_kolu_move.h"

#include "obj/character/hero/hero.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_kolu_disappear.h"

namespace stages::game::state::tutorial::card_shop {

void state_tuto_card_shop_kolu_move::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return;
    // Up means a smaller y: from 700 she needs one second at 200 px/s to reach 500. A frame may
    // carry her past the line, hence the test with <=.
    hero->set_y(hero->y() - VEL * in_elapsed);
    if (hero->y() <= DEST_Y && in_owner.state_machine())
        in_owner.state_machine()->change_state(&state_tuto_card_shop_kolu_disappear::getInstance());
}

}  // namespace stages::game::state::tutorial::card_shop
