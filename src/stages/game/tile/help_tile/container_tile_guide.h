#pragma once
// The board's guide arrows from the wall patterns. While they stand they
// restrict which moves the player may make.
#include <vector>

#include "obj/wall/wall_data.h"
#include "stages/game/tile/help_tile/help_container.h"
#include "stages/game/tile/help_tile/tile_guide.h"

namespace stages::game::tile::help_tile {

class container_tile_guide : public help_container<tile_guide> {
public:
    using help_container::help_container;
    ~container_tile_guide() override { clear(); }

    // One guide per entry on the row, over the tile standing there (index 0
    // for an empty cell); false when empty or in the tile-breaker run.
    bool make(int in_row, const std::vector<obj::wall::guide_data>& in_entries);
    // A tile has just left the cell: a two-step guide there leaves its
    // one-step guide on the cell the tile went to; true when it did.
    bool check_make_x2(int in_col, int in_row);
    tile_guide* get_tile(int in_col, int in_row) const;
    // Whether a move from the cell to the other in that direction obeys the
    // guides: none may be entered from outside, and a guided tile goes only
    // where its guide points.
    bool check_guide(int in_col, int in_row, int in_to_col, int in_to_row, std::uint32_t in_dir) const;

private:
    bool make_one(std::uint32_t in_type, logic::tile::tile_index in_tile_index, int in_col, int in_row);
    void remove(tile_guide& in_view) override;
};

}  // namespace stages::game::tile::help_tile
