/*
 * Hides the tile in column 1 on entering and pauses on the first execute. The tile keeps its grid
 * cell, because put_down_lifted looks for it there later.
 */
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode_hide_tile.h"

#include "obj/tile/tile.h"
#include "stages/game/state/tutorial/drag_mode/bottom_row.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::drag_mode {

void state_tuto_drag_mode_hide_tile::enter(stages::game::stage_field& in_owner) {
    if (auto tile = bottom_tile(in_owner, LIFTED_COL)) tile->hide();
}

void state_tuto_drag_mode_hide_tile::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::drag_mode
