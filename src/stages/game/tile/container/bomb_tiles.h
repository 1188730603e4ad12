#pragma once
// The marks of a pending magic-dice conversion, one per marked cell
// (a cell may be marked twice).
#include "stages/game/tile/container/container_etc_tiles.h"

namespace stages::game::tile::container {

class bomb_tiles : public container_etc_tiles {
public:
    static constexpr int MARK_OFFSET = 10;
    using container_etc_tiles::container_etc_tiles;
    bool make(int in_col, int in_row);
};

}  // namespace stages::game::tile::container
