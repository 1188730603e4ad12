#pragma once
// The board's highlights from the wall patterns.
#include <vector>

#include "obj/wall/wall_data.h"
#include "stages/game/tile/help_tile/help_container.h"
#include "stages/game/tile/help_tile/tile_highlight.h"

namespace stages::game::tile::help_tile {

class container_highlight : public help_container<tile_highlight> {
public:
    using help_container::help_container;
    ~container_highlight() override { clear(); }

    // One highlight per entry on the row; false when empty or in the tile-breaker run.
    bool make(int in_row, const std::vector<obj::wall::highlight_data>& in_entries);

private:
    void remove(tile_highlight& in_view) override;
};

}  // namespace stages::game::tile::help_tile
