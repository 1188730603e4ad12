/*
 * Passes each frame's elapsed time to the touch update of the tile list and does nothing without a
 * list.
 */
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode.h"

#include "stages/game/stage_field.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state::tutorial::drag_mode {

void state_tuto_drag_mode::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    if (auto* tiles = in_owner.tile_list()) tiles->update_tile_list_touch(in_elapsed);
}

}  // namespace stages::game::state::tutorial::drag_mode
