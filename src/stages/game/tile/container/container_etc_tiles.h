#pragma once
// A flat list of views that lie over board cells (boxes, bomb marks,
// bridge pieces), in the order they were made; each knows its cell. Views
// let go are offered back to the tile pool, or taken off the board and
// released when the pool refuses them.
#include <memory>
#include <vector>

#include "obj/tile/tile.h"
#include "stages/game/tile/container/icontainer.h"

namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::container {

class container_etc_tiles : public icontainer {
public:
    explicit container_etc_tiles(tile_list& in_board) : board_(in_board) {}

    bool push(std::shared_ptr<obj::tile::tile> in_tile);
    // The first view on that cell.
    std::shared_ptr<obj::tile::tile> get_tile(int in_col, int in_row) const;
    // Lets the first view on the cell go; false when none.
    virtual bool clear_tile(int in_col, int in_row);
    void clear_tiles();
    // The board dropped its bottom row.
    bool update_tile_pos();
    const std::vector<std::shared_ptr<obj::tile::tile>>& tiles() const { return tiles_; }

protected:
    // The index of the first view on the cell, or tiles_.size().
    std::size_t find(int in_col, int in_row) const;
    void let_go(const std::shared_ptr<obj::tile::tile>& in_tile);

    tile_list& board_;
    std::vector<std::shared_ptr<obj::tile::tile>> tiles_;
};

}  // namespace stages::game::tile::container
