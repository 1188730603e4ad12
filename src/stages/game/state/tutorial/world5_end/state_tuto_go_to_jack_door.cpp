/*
 * Walks the heroine up at 200 a second to y 300, her companions joining at the same step from y
 * 500.
 */
#include "stages/game/state/tutorial/world5_end/state_tuto_go_to_jack_door.h"

#include "obj/character/hero/hero.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::tutorial::world5_end {

// The instance is shared; a flag left true would move the companions from the first frame without
// turning them.
void state_tuto_go_to_jack_door::enter(stages::game::stage_field&) { did_start_move_friends_ = false; }

void state_tuto_go_to_jack_door::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* hero = in_owner.hero();
    if (!hero) return pause_and_next_step(in_owner);
    const double step = VEL * in_elapsed;
    hero->set_y(hero->y() - step);
    auto* friends = in_owner.friend_list();
    if (!did_start_move_friends_ && hero->y() <= FRIEND_MOVE_START_Y) {
        did_start_move_friends_ = true;
        if (friends) friends->set_view(false);
    }
    // A positive move takes the companions down, as in their opening run, so the step is negated.
    if (did_start_move_friends_ && friends) friends->move(-step);
    if (hero->y() <= DEST_Y) pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world5_end
