/*
 * Entry swaps two bones of the end scene's reward decoration, the warm heart for the cold one, and
 * execute pauses.
 */
#include "stages/game/state/tutorial/world7_tom4/state_tuto_tom_warm.h"

#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial::world7_tom4 {

namespace {
constexpr const char* HEART_WARM = "heart_warm";
constexpr const char* HEART_COLD = "heart_cold";
}  // namespace

void state_tuto_tom_warm::enter(stages::game::stage_field& in_owner) {
    auto* scene = game_end::end_walk::normal_of(in_owner);
    // A missing scene and a missing decoration both end up as an empty pointer, so one test serves
    // for both.
    const auto& tom = scene ? scene->deco_reward() : nullptr;
    if (!tom) return;
    tom->set_visible_bone(HEART_WARM, true);
    // Each call names one bone, so the cold heart needs its own call.
    tom->set_visible_bone(HEART_COLD, false);
}

void state_tuto_tom_warm::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world7_tom4
