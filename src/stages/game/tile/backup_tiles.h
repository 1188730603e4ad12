#pragma once
// The tile indices of the last fifteen rows made, and their boxes, so that
// a retry can lay the same rows again. Rows are kept as they were made;
// later moves and breaks do not change them.
#include <array>
#include <cstdint>
#include <vector>

#include "logic/tile/tile_enum.h"
#include "obj/tile/logic/tile_generator.h"

namespace stages::game::tile {

class tile_list;

class backup_tiles {
public:
    static constexpr std::size_t MAX_ROW = 15;
    using index_row = std::vector<std::uint32_t>;

    // False for no row; beyond fifteen rows the oldest of both lists goes.
    bool push(const obj::tile::logic::tile_row* in_row);
    bool push_special_tiles(const std::array<logic::tile::tile_index, logic::tile::tile_enum::TILE_MAX_COL>& in_row);
    bool reset();
    // Keeps the board as it stands (any box as a one-life box).
    bool backup_all_tiles(const tile_list* in_board);
    // Lays the kept rows into the board's emptied grid, then forgets them.
    bool restore_tiles(tile_list& in_board);

    const std::vector<index_row>& vec() const { return vec_; }
    const std::vector<index_row>& special_tiles_vec() const { return special_tiles_vec_; }

private:
    std::vector<index_row> vec_;
    std::vector<index_row> special_tiles_vec_;
};

}  // namespace stages::game::tile
