/*
 * Lays one more mark on a cell, shifted by MARK_OFFSET on both axes, without asking whether the
 * cell holds one already; a false answer leaves the list unchanged.
 */
#include "stages/game/tile/container/bomb_tiles.h"

#include "obj/tile/logic/tile_generator.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::container {

bool bomb_tiles::make(int in_col, int in_row) {
    auto mark = obj::tile::logic::tile_generator::getInstance().make_tile_at_tile_list(
        logic::tile::tile_enum::TILE_BOMB, board_, false);
    if (!mark) return false;
    mark->set_array_pos(in_col, in_row);
    mark->set_position(mark->real_x() + MARK_OFFSET, mark->real_y() + MARK_OFFSET);
    push(mark);
    return true;
}

}  // namespace stages::game::tile::container
