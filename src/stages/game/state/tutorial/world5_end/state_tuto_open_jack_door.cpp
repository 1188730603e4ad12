/*
 * Fades Jack's door out on entering, or does nothing if the home or door is missing.
 */
#include "stages/game/state/tutorial/world5_end/state_tuto_open_jack_door.h"

#include "runtime/display/image.h"
#include "stages/game/game_end/scene/jack_home.h"
#include "stages/game/state/tutorial/cut_scene_moves.h"

namespace stages::game::state::tutorial::world5_end {

void state_tuto_open_jack_door::enter(stages::game::stage_field& in_owner) {
    auto* home = jack_home_of(in_owner);
    rt::image* door = home ? home->door().get() : nullptr;
    if (!door) return;
    // Shown at full alpha first, so the fade starts from a solid door whatever its earlier state.
    door->set_visible(true);
    door->set_alpha(1);
    fade_out(door, CUT_FADE_SEC, rt::transition::quad_ease_out);
}

}  // namespace stages::game::state::tutorial::world5_end
