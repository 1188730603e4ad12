/*
 * Adds a bridge piece only to a cell that has none, and removes whole rows of pieces directly,
 * past the pool that the inherited clear_tile offers views to.
 */
#include "stages/game/tile/container/bridge_tiles.h"

#include "obj/tile/logic/tile_generator.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::tile::container {

bool bridge_tiles::make(int in_col, int in_row, logic::tile::tile_index in_bridge) {
    if (get_tile(in_col, in_row)) return false;
    auto piece = obj::tile::logic::tile_generator::getInstance().make_tile_at_tile_list(in_bridge, board_, true);
    if (!piece) return false;
    piece->set_array_pos(in_col, in_row);
    piece->set_position(piece->real_x(), piece->real_y());
    push(piece);
    return true;
}

bool bridge_tiles::clear_row(int in_row) {
    std::erase_if(tiles_, [this, in_row](const std::shared_ptr<obj::tile::tile>& in_piece) {
        // The test does the removal too: a piece on the row is taken off the board and cleared
        // just before erase_if drops it from the list.
        if (in_piece->array_pos_y() != in_row) return false;
        board_.remove_child(in_piece.get());
        in_piece->clear();
        return true;
    });
    return true;
}

}  // namespace stages::game::tile::container
