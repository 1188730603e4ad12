#pragma once
// The bridge pieces laid over cells; at most one per cell. A dropped row
// takes its bridges with it, never back into the pool.
#include "logic/tile/tile_enum.h"
#include "stages/game/tile/container/container_etc_tiles.h"

namespace stages::game::tile::container {

class bridge_tiles : public container_etc_tiles {
public:
    using container_etc_tiles::container_etc_tiles;
    bool make(int in_col, int in_row, logic::tile::tile_index in_bridge);
    bool clear_row(int in_row);
};

}  // namespace stages::game::tile::container
