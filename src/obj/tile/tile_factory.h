#pragma once
// The one place that makes tile objects: the class each tile index is
// shown by. Indices that stand for no object (0, the row codes, ...) give none.
#include <memory>

#include "obj/tile/tile.h"

namespace obj::tile {

class tile_factory {
    struct guard {};

public:
    explicit tile_factory(guard) {}
    static tile_factory& getInstance();

    // A new tile, not yet added anywhere; none for an index without a class.
    std::shared_ptr<tile> make(::logic::tile::tile_index in_index) const;
};

}  // namespace obj::tile
