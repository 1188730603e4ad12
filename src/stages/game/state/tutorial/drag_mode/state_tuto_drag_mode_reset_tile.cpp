/*
 * Brings the bottom row back after the demonstration on entering, then pauses on the first
 * execute.
 */
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode_reset_tile.h"

#include "obj/tile/tile.h"
#include "stages/game/state/tutorial/drag_mode/bottom_row.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::drag_mode {

void state_tuto_drag_mode_reset_tile::enter(stages::game::stage_field& in_owner) {
    take_back_lifted(in_owner);
    // Comes after take_back_lifted, so columns 1 and 4 have their own tiles again; that call shows
    // the displaced tile but not the lifted one.
    for (int col : {LIFTED_COL, PUT_DOWN_COL, ROW_END_COLS[0], ROW_END_COLS[1]}) {
        if (auto tile = bottom_tile(in_owner, col)) tile->show();
    }
}

void state_tuto_drag_mode_reset_tile::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::drag_mode
