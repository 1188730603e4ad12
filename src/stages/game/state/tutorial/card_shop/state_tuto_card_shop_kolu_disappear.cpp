/*
 * Fades the heroine out with a tween and moves the lesson on when its own timer has run for the
 * same time.
 */
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_kolu_disappear.h"

#include "obj/character/hero/hero.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::card_shop {

void state_tuto_card_shop_kolu_disappear::enter(stages::game::stage_field& in_owner) {
    // The same instance serves each visit, so the time of an earlier one must be cleared.
    timer_ = 0;
    auto* hero = in_owner.hero();
    if (!hero) return;
    auto me = hero->self<rt::display_object>();
    rt::juggler::main().tween(hero, me, FADE_SEC)->animate(rt::props::alpha(me), 0);
}

void state_tuto_card_shop_kolu_disappear::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // Counted apart from the tween, so the lesson goes on after a second even when there is no
    // heroine to fade.
    timer_ += in_elapsed;
    if (timer_ >= FADE_SEC) pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::card_shop
