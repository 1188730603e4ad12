/*
 * Entry hides the end scene's reward decoration and gives Lily her front texture; execute has
 * nothing to wait for and pauses.
 */
#include "stages/game/state/tutorial/world6_find_flower/state_tuto_lily_change.h"

#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/figure/friend/lily.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial::world6_find_flower {

namespace {
constexpr const char* LILY_FRONT = "front";
}

void state_tuto_lily_change::enter(stages::game::stage_field& in_owner) {
    auto* scene = game_end::end_walk::normal_of(in_owner);
    // Scene and decoration are tested one after the other, as either may be null; Lily's texture
    // is changed even then.
    if (scene && scene->deco_reward()) scene->deco_reward()->hide();
    if (auto lily = lily_of(in_owner)) lily->set_texture(LILY_FRONT);
}

void state_tuto_lily_change::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::world6_find_flower
