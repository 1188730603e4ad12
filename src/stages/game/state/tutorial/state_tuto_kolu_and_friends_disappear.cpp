/*
 * Starts a fade to alpha 0 for the heroine and for the friend list on entering, then pauses on the
 * first execute without waiting for the second to pass. The main juggler drives the tweens, so the
 * fade does not depend on this state staying current.
 */
#include "stages/game/state/tutorial/state_tuto_kolu_and_friends_disappear.h"

#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::tutorial {

namespace {
constexpr double FADE_SECONDS = 1;

void fade_out(const std::shared_ptr<rt::tween>& in_tween, const std::shared_ptr<rt::display_object>& in_target) {
    if (!in_target) return;
    // The state keeps its tweens between entries, so target and duration are set anew before each
    // fade.
    in_tween->reset(in_target, FADE_SECONDS);
    in_tween->animate(rt::props::alpha(in_target), 0);
    rt::juggler::main().add(in_tween);
}
}  // namespace

void state_tuto_kolu_and_friends_disappear::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) fade_out(hero_fade_, hero->self<rt::display_object>());
    if (auto* friends = in_owner.friend_list()) fade_out(friends_fade_, friends->self<rt::display_object>());
}

void state_tuto_kolu_and_friends_disappear::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial
