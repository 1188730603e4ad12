#pragma once
// The rules of a swipe move: whether the pressed tile may go one cell in
// the swipe's direction, and how (slide into an empty cell, take a 1-gold
// coin and slide into its cell, or swap with a movable neighbour).
#include <cstdint>

namespace stages::game::tile {
class tile_list;
}

namespace stages::game::tile::util {

class util_tile_move {
public:
    // The move codes of a swipe.
    static constexpr std::uint32_t MOVE_NONE = 0;
    static constexpr std::uint32_t MOVE_LEFT = 1;
    static constexpr std::uint32_t MOVE_RIGHT = 2;
    static constexpr std::uint32_t MOVE_TOP = 3;
    static constexpr std::uint32_t MOVE_BOTTOM = 4;
    static constexpr int NO_CELL = 999;

    // True when a slide or swap has started.
    bool move(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row, std::uint32_t in_dir) const;

private:
    // The move as the board makes it outside a lesson.
    bool move_any(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row, std::uint32_t in_dir) const;
    bool move_tile_internal(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row) const;
    bool swap_tile(tile_list& in_board, int in_col, int in_row, int in_to_col, int in_to_row) const;
};

}  // namespace stages::game::tile::util
