/*
 * Entry sends Lily to a fixed spot through move_to, and execute pauses without testing whether she
 * has arrived.
 */
#include "stages/game/state/tutorial/world6_find_flower/state_tuto_take_flower.h"

#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/lily.h"

namespace stages::game::state::tutorial::world6_find_flower {

namespace {
constexpr double FLOWER_X = 320;
constexpr double FLOWER_Y = 290;
}  // namespace

void state_tuto_take_flower::enter(stages::game::stage_field& in_owner) {
    // The goal is absolute, so it doesn't depend on where she stands; without Lily nothing moves
    // and the pause still follows.
    if (auto lily = lily_of(in_owner)) move_to(lily.get(), FLOWER_X, FLOWER_Y);
}

void state_tuto_take_flower::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world6_find_flower
