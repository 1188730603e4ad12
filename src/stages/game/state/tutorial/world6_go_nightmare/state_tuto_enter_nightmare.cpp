/*
 * Entry starts tweens that lift and fade the heroine, Lily and the chaser side by side, and asks
 * for the next story step. Execute pauses, and exit takes Lily off and hides the chaser.
 */
#include "stages/game/state/tutorial/world6_go_nightmare/state_tuto_enter_nightmare.h"

#include "obj/character/chaser/chaser.h"
#include "ui/figure/friend/friend_list.h"
#include "obj/character/hero/hero.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::tutorial::world6_go_nightmare {

namespace {
constexpr double RISE = 200;
constexpr double CHASER_RISE = 400;
constexpr double NEXT_STEP_MS = 1000;

// Up by the distance and out of sight together, in one second.
void rise_and_fade(rt::display_object* in_node, double in_distance) {
    // The callers pass their pointers unchecked, so a missing figure is dropped here and the
    // others still rise.
    if (!in_node) return;
    auto me = in_node->self<rt::display_object>();
    // The goal is reckoned from the height at the call: a node at y 300 with a distance of 200
    // ends at 100.
    rt::juggler::main()
        .tween(in_node, me, CUT_FADE_SEC, rt::transition::sine_ease_out)
        ->animate(rt::props::y(me), in_node->y() - in_distance)
        .animate(rt::props::alpha(me), 0);
}
}  // namespace

void state_tuto_enter_nightmare::enter(stages::game::stage_field& in_owner) {
    rise_and_fade(in_owner.hero(), RISE);
    rise_and_fade(lily_of(in_owner).get(), RISE);
    // Twice the distance in the same time, so the chaser climbs faster than the other two.
    rise_and_fade(in_owner.chaser(), CHASER_RISE);
    ::tutorial::logic::tutorial_manager::getInstance().next_step(NEXT_STEP_MS);
}

void state_tuto_enter_nightmare::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

void state_tuto_enter_nightmare::exit(stages::game::stage_field& in_owner) {
    // The tweens change only y and alpha, so taking the two figures off is left to this point. The
    // heroine is not touched here.
    if (auto* friends = in_owner.friend_list()) friends->clear_lily();
    if (auto* chaser = in_owner.chaser()) chaser->hide();
}

}  // namespace stages::game::state::tutorial::world6_go_nightmare
