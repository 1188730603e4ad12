/*
 * Puts the lifted tile down on entering, breaks the row for show, and goes to the pause state on
 * the first execute.
 */
#include "stages/game/state/tutorial/drag_mode/state_tuto_drag_mode_break_tile.h"

#include "logic/tile/tile_enum.h"
#include "obj/tile/tile.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/tutorial/drag_mode/bottom_row.h"
#include "stages/game/state/tutorial/hand_off.h"

namespace stages::game::state::tutorial::drag_mode {

void state_tuto_drag_mode_break_tile::enter(stages::game::stage_field& in_owner) {
    put_down_lifted(in_owner);
    auto* effects = in_owner.tile_effect();
    // Column 4 is read after put_down_lifted, so it yields the lifted tile. The tiles of columns
    // 4, 5 and 6 are only hidden and keep their cells, which lets the reset state show them again.
    for (int col : {PUT_DOWN_COL, ROW_END_COLS[0], ROW_END_COLS[1]}) {
        auto tile = bottom_tile(in_owner, col);
        if (!tile) continue;
        if (effects) effects->make_effect(tile.get(), logic::tile::tile_enum::BREAK_TYPE_ETC, tile->index(), false);
        tile->hide();
    }
}

void state_tuto_drag_mode_break_tile::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::drag_mode
