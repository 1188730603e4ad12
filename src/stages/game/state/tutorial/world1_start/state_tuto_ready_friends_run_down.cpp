/*
 * Drops the companions from y -200 to y 370 at 600 a second, about 0.95 seconds, then pauses and
 * moves the lesson on. The first companion's height decides for all of them.
 */
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_down.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "stages/game/state/tutorial/world1_start/friends_run.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::tutorial::world1_start {

void state_tuto_ready_friends_run_down::enter(stages::game::stage_field& in_owner) {
    if (auto* friends = in_owner.friend_list()) {
        friends->show();
        friends->set_alpha(1);
        friends->set_view(true);
        friends->reset_pos(friends_run::ABOVE_Y);
        friends->set_fps(friends_run::RUN_FPS);
    }
    if (auto* hero = in_owner.hero()) question_mark(in_owner, hero->x(), hero->y());
}

void state_tuto_ready_friends_run_down::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    auto* friends = in_owner.friend_list();
    auto first = friends ? friends->get_item(0) : nullptr;
    // Without a first companion the state stays here and never asks for the next step.
    if (!first) return;
    friends->move(friends_run::DOWN_SPEED * in_elapsed);
    if (first->y() < friends_run::STOP_Y) return;
    // A frame can carry them past the stop, so they are put back on it before they slow to the
    // walking rate.
    friends->reset_pos(friends_run::STOP_Y);
    friends->set_fps(friends_run::WALK_FPS);
    pause_and_next_step(in_owner);
}

}  // namespace stages::game::state::tutorial::world1_start
