/*
 * Entry slides the end scene's reward decoration to one side, and execute pauses.
 */
#include "stages/game/state/tutorial/world7_charlie/state_tuto_move_charlie.h"

#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial::world7_charlie {

namespace {
constexpr double ASIDE_X = 200;
}

void state_tuto_move_charlie::enter(stages::game::stage_field& in_owner) {
    auto* scene = game_end::end_walk::normal_of(in_owner);
    // A missing scene gives an empty pointer here, so the single test below covers both the scene
    // and the decoration.
    const auto& charlie = scene ? scene->deco_reward() : nullptr;
    // His own y is passed back as the goal, which keeps the move level.
    if (charlie) move_to(charlie.get(), ASIDE_X, charlie->y(), CUT_FADE_SEC);
}

void state_tuto_move_charlie::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world7_charlie
