/*
 * Hides the heroine and pets, sets Zizi up at the bottom edge, walks her up at 500 a second to the
 * heroine's start height, then changes directly to the idle state.
 */
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_walk.h"

#include "logic/enums.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_idle.h"

namespace stages::game::state::tutorial::world3_end_ready {

namespace {
constexpr double ZIZI_X = 294;
}

void state_tuto_ready_zizi_walk::enter(stages::game::stage_field& in_owner) {
    // The heroine and pets stay hidden until a later state shows them again, as the chase does on
    // entering.
    if (auto* hero = in_owner.hero()) hero->hide();
    if (auto* zizi = in_owner.init_zizi()) {
        zizi->set_position(ZIZI_X, logic::enums::HEIGHT);
        zizi->set_view_back();
        zizi->set_fps(stages::game::stage_field::FPS_NORMAL);
    }
    if (auto* pets = in_owner.pet_list()) pets->hide();
}

void state_tuto_ready_zizi_walk::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* zizi = in_owner.zizi();
    // She waits at the bottom edge until she is fully loaded; the time spent waiting isn't made up
    // in her first step.
    if (!zizi || !zizi->is_loaded_all()) return;
    zizi->set_y(zizi->y() - VEL * in_elapsed);
    if (zizi->y() <= logic::enums::hero_start_pos_y() && in_owner.state_machine())
        in_owner.state_machine()->change_state(&state_tuto_ready_zizi_idle::getInstance());
}

}  // namespace stages::game::state::tutorial::world3_end_ready
