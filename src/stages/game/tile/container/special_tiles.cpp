/*
 * Adds boxes and wears them down in step with the grid. make needs a tile under the box and
 * shrinks it; container_tiles::remove_tile scales that tile back, not the code here.
 */
#include "stages/game/tile/container/special_tiles.h"

#include "obj/tile/logic/tile_generator.h"
#include "obj/tile/tile_kinds.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::container {

bool special_tiles::make(int in_col, int in_row, logic::tile::tile_index in_box) {
    container_tiles* grid = board_.container_tiles();
    if (!grid) return false;
    auto beneath = grid->get_tile(in_col, in_row);
    if (!beneath || get_tile(in_col, in_row)) return false;
    auto box = obj::tile::logic::tile_generator::getInstance().make_tile_at_tile_list(in_box, board_, false);
    if (!box) return false;
    box->set_array_pos(in_col, in_row);
    box->set_position(box->real_x(), box->real_y());
    push(box);
    beneath->small_scale();
    return true;
}

bool special_tiles::clear_tile(int in_col, int in_row) {
    const std::size_t at = find(in_col, in_row);
    if (at == tiles_.size()) return false;
    auto* box = dynamic_cast<obj::tile::tile_special_tile*>(tiles_[at].get());
    if (box) box->hurt();
    // From two lives, the first hit leaves 1 and the box stays; the second reaches 0 and drops it.
    // The base version is named because a plain call would come back to this override.
    if (!box || 0 == box->life()) container_etc_tiles::clear_tile(in_col, in_row);
    return true;
}

}  // namespace stages::game::tile::container
