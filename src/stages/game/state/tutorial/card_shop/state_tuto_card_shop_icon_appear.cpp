/*
 * Starts the card-shop icon of the end scene on entry and asks for the pause from the first
 * execute on.
 */
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_icon_appear.h"

#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::card_shop {

void state_tuto_card_shop_icon_appear::enter(stages::game::stage_field& in_owner) {
    // Without a normal end scene there is no icon, and the pause still follows.
    if (auto* scene = game_end::end_walk::normal_of(in_owner)) scene->init_deco_card_shop_icon();
}

void state_tuto_card_shop_icon_appear::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::card_shop
