/*
 * Entry walks the heroine up to Zizi with a tween whose end hides the gold box; execute pauses
 * without testing for her arrival.
 */
#include "stages/game/state/tutorial/world8_end_result/state_tuto_result_kolu_go_to_zizi.h"

#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world8_end_result {

namespace {
constexpr double BELOW_ZIZI = 170;
}

void state_tuto_result_kolu_go_to_zizi::enter(stages::game::stage_field& in_owner) {
    auto* hero = in_owner.hero();
    auto* zizi = in_owner.zizi();
    // Zizi gives the goal and the heroine does the walking, so without either there is no tween
    // and the box stays as it is.
    if (!hero || !zizi) return;
    auto me = hero->self<rt::display_object>();
    auto walk = rt::juggler::main().tween(hero, me, CUT_MOVE_SEC, rt::transition::sine_ease_out);
    // Zizi at y 200 gives a goal of 370, read once at the start.
    walk->animate(rt::props::y(me), zizi->y() + BELOW_ZIZI);
    // She lets go of the box as the heroine reaches her.
    std::weak_ptr<obj::character::runaway::zizi> weak = zizi->self<obj::character::runaway::zizi>();
    // This runs after enter has returned. The weak pointer doesn't keep Zizi alive, and if she is
    // gone by then nothing happens.
    walk->on_complete([weak] {
        if (auto caught = weak.lock()) caught->set_visible_gold_box(false);
    });
}

void state_tuto_result_kolu_go_to_zizi::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world8_end_result
