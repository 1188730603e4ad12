/*
 * Entry sends Lily to a spot worked out from Penny's own position, and execute pauses without
 * testing whether she has arrived.
 */
#include "stages/game/state/tutorial/world6_penny/state_tuto_lily_move_to_penny.h"

#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial::world6_penny {

namespace {
constexpr double BESIDE_PENNY_X = 30;
constexpr double ABOVE_PENNY_Y = -70;
}  // namespace

void state_tuto_lily_move_to_penny::enter(stages::game::stage_field& in_owner) {
    auto* penny = in_owner.init_penny();
    auto lily = lily_of(in_owner);
    // Both must exist, as the goal is relative: Penny at 300, 400 sends Lily to 330, 330. If
    // either is missing, no move starts.
    if (penny && lily) move_to(lily.get(), penny->x() + BESIDE_PENNY_X, penny->y() + ABOVE_PENNY_Y);
}

void state_tuto_lily_move_to_penny::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world6_penny
