#pragma once
// Conversions between board cells and positions, the folding of variant
// tile indices to the tile they stand for, and the colour of a creature's
// score numbers. Columns and rows are signed and never clamped: a point off
// the board gives a cell off the board, and callers check the range.
#include <cstdint>

#include "logic/tile/tile_enum.h"
#include "logic/util/position.h"

namespace obj::tile {

struct util_tile {
    static int calc_tile_list_pos_x(int in_col);
    static int calc_tile_list_pos_y(int in_row);
    static int calc_real_pos_y(int in_row, int in_board_y);
    static ::logic::util::position calc_real_pos(int in_col, int in_row, int in_board_y);
    // Both cut toward zero, so column 0 reaches from just above -102 to just below 114.
    static int calc_tile_index_x(double in_x);
    // -1 below row 0.
    static int calc_tile_index_y(double in_y, double in_board_y, double in_offset = 0);
    // A creature under a one- or two-life box code (8-14, 80-86) to the
    // creature; 0 for every other index.
    static ::logic::tile::tile_index convert_normal_lock_type_to_normal_type(::logic::tile::tile_index in_index);
    // What missions, achievements and effects count a tile as.
    static ::logic::tile::tile_index get_root_tile_index(::logic::tile::tile_index in_index);
    static std::uint32_t get_tile_text_color(::logic::tile::tile_index in_index);
    // The creature kinds 1 to 7.
    static bool is_normal(::logic::tile::tile_index in_index);
};

}  // namespace obj::tile
