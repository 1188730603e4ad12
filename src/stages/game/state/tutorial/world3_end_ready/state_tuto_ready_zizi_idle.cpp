/*
 * Turns Zizi to the front, then adds up elapsed time until two seconds have passed.
 */
#include "stages/game/state/tutorial/world3_end_ready/state_tuto_ready_zizi_idle.h"

#include "obj/character/runaway/zizi.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::world3_end_ready {

void state_tuto_ready_zizi_idle::enter(stages::game::stage_field& in_owner) {
    // The instance is shared, so without this a second visit would start with the old time and end
    // at once.
    timer_ = 0;
    if (auto* zizi = in_owner.zizi()) zizi->set_view_front();
}

void state_tuto_ready_zizi_idle::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    timer_ += in_elapsed;
    if (timer_ >= DURATION) pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world3_end_ready
