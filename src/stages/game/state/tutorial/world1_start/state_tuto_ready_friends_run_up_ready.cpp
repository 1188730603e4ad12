/*
 * Raises a mark over each of the first two companions, counts elapsed time, and after one second
 * changes straight to the run-up state without asking for the lesson's next step.
 */
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_up_ready.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_up.h"
#include "ui/figure/friend/companion.h"
#include "ui/figure/friend/friend_list.h"

namespace stages::game::state::tutorial::world1_start {

namespace {
constexpr double WAIT_SECONDS = 1;
constexpr double SECOND_MARK_DELAY = 0.05;
}  // namespace

void state_tuto_ready_friends_run_up_ready::enter(stages::game::stage_field& in_owner) {
    // The instance is shared between visits, so time left over from an earlier one would send the
    // companions off at once.
    timer_ = 0;
    auto* friends = in_owner.friend_list();
    if (!friends) return;
    if (auto mate = friends->get_item(0)) question_mark(in_owner, mate->x(), mate->y());
    // The second mark is given a 0.05 second delay so the two don't pop together.
    if (auto mate = friends->get_item(1)) question_mark(in_owner, mate->x(), mate->y(), SECOND_MARK_DELAY);
}

void state_tuto_ready_friends_run_up_ready::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    timer_ += in_elapsed;
    if (timer_ < WAIT_SECONDS) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_tuto_ready_friends_run_up::getInstance());
}

}  // namespace stages::game::state::tutorial::world1_start
