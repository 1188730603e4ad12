#pragma once
// The boxes of one or two lives laid over grid tiles; the tile beneath is
// drawn small while its box lies on it.
#include "logic/tile/tile_enum.h"
#include "stages/game/tile/container/container_etc_tiles.h"

namespace stages::game::tile::container {

class special_tiles : public container_etc_tiles {
public:
    using container_etc_tiles::container_etc_tiles;
    // False when the cell has no grid tile, already has a box, or no view came.
    bool make(int in_col, int in_row, logic::tile::tile_index in_box);
    // One hit on the cell's box: it loses a life and goes at 0; false when none.
    bool clear_tile(int in_col, int in_row) override;
};

}  // namespace stages::game::tile::container
