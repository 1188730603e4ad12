/*
 * Holds the chase opening still for 1.5 seconds with Zizi at the heroine's start height, then
 * hands over to state_ready_chase_zizi_surprise. enter makes Zizi through init_zizi, and the
 * states after it reach the same figure through the stage's zizi(). The heroine is hidden here and
 * comes back in state_ready_chase_kolu_run.
 */
#include "stages/game/state/ready/chase/state_ready_chase_zizi_idle.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "obj/character/runaway/zizi.h"
#include "obj/pet/pet_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/chase/state_ready_chase_zizi_surprise.h"

namespace stages::game::state::ready::chase {

namespace {

constexpr double ZIZI_X = 294;

}  // namespace

state_ready_chase_zizi_idle& state_ready_chase_zizi_idle::getInstance() {
    return common_lib::owner::run().get<state_ready_chase_zizi_idle>(
        [] { return std::unique_ptr<state_ready_chase_zizi_idle>(new state_ready_chase_zizi_idle(guard{})); });
}

void state_ready_chase_zizi_idle::enter(stages::game::stage_field& in_owner) {
    // An object entered a second time still holds its old total, which would end the wait on the
    // first frame.
    total_time_ = 0;
    if (auto* zizi = in_owner.init_zizi()) {
        zizi->set_x(ZIZI_X);
        zizi->set_y(logic::enums::hero_start_pos_y());
        zizi->set_view_front();
        zizi->set_fps(stage_field::FPS_NORMAL);
    }
    // The heroine and her pets come in later, after Zizi has run off.
    if (auto* pets = in_owner.pet_list()) pets->hide();
    if (auto* hero = in_owner.hero()) hero->hide();
}

void state_ready_chase_zizi_idle::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    if (total_time_ < DURATION) return;
    if (auto* machine = in_owner.state_machine())
        machine->change_state(&state_ready_chase_zizi_surprise::getInstance());
}

// Zizi stays for the states that follow.
void state_ready_chase_zizi_idle::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state::ready::chase
