// The board's cell arithmetic and the folding of a tile's variants to the
// tile they stand for.
#include "obj/tile/util_tile.h"

#include <gtest/gtest.h>

#include "logic/tile/tile_enum.h"

namespace {

using logic::tile::tile_enum;
using logic::tile::tile_index;
using obj::tile::util_tile;

tile_index tile(std::uint32_t in_number) { return logic::tile::to_tile_index(in_number); }

TEST(util_tile_test, screen_points_fall_in_cells_cut_toward_zero_and_unclamped) {
    struct column_case { double x; int col; };
    // The column is (x - 6) / 108 with the fraction dropped. So -101.9 gives -0.999 and still
    // lands in column 0, while -102 gives exactly -1; 762 gives 7, with no clamping to the board.
    for (const column_case c : {column_case{0, 0}, {113.9, 0}, {114, 1}, {-101.9, 0}, {762, 7}, {6, 0}, {-102, -1}})
        EXPECT_EQ(c.col, util_tile::calc_tile_index_x(c.x)) << c.x;
    const double board_y = 500;
    // Rows count upward while y grows downward: 108 below board_y is still row 0, half a unit
    // further is row -1, and one unit above is row 1.
    EXPECT_EQ(0, util_tile::calc_tile_index_y(board_y + 108, board_y));
    EXPECT_EQ(-1, util_tile::calc_tile_index_y(board_y + 108.5, board_y));
    EXPECT_EQ(1, util_tile::calc_tile_index_y(board_y - 1, board_y));
    EXPECT_EQ(1, util_tile::calc_tile_index_y(board_y - 10, board_y, 9));

    EXPECT_EQ(222, util_tile::calc_tile_list_pos_x(2));
    EXPECT_EQ(-324, util_tile::calc_tile_list_pos_y(3));
    const auto corner = util_tile::calc_real_pos(6, 2, 700);
    // Column 6 gives 6 + 648 = 654, and row 2 lies 216 above the board's y of 700, giving 484.
    EXPECT_DOUBLE_EQ(654, corner.x);
    EXPECT_DOUBLE_EQ(484, corner.y);
}

TEST(util_tile_test, variants_fold_to_the_tile_they_stand_for) {
    struct fold { std::uint32_t index, root; };
    // The distance to the root differs by group: 30 to 32 drop by 3, 50 to 53 by 10, the pairs
    // from 110 on by 1, 8 to 14 by 7, and 80 to 86 by 79.
    for (const fold f : {fold{30, 27}, {31, 28}, {32, 29}, {50, 40}, {51, 41}, {52, 42}, {53, 43}, {111, 110},
                         {113, 112}, {115, 114}, {8, 1}, {14, 7}, {80, 1}, {86, 7},
                         // Boxed boosters and the boxes themselves stand for themselves.
                         {54, 54}, {55, 55}, {56, 56}, {25, 25}, {33, 33}, {3, 3}, {0, 0}})
        EXPECT_EQ(f.root, logic::tile::to_number(util_tile::get_root_tile_index(tile(f.index)))) << f.index;
    EXPECT_EQ(tile_enum::TILE_NORMAL_2, util_tile::convert_normal_lock_type_to_normal_type(tile(81)));
    // TILE_NONE means that the index is not a locked variant: 2 is already plain, and 15 lies just
    // past the run that ends at 14.
    EXPECT_EQ(tile_enum::TILE_NONE, util_tile::convert_normal_lock_type_to_normal_type(tile(2)));
    EXPECT_EQ(tile_enum::TILE_NONE, util_tile::convert_normal_lock_type_to_normal_type(tile(15)));
    EXPECT_EQ(0xFFE953u, util_tile::get_tile_text_color(tile(1)));
    EXPECT_EQ(0xBFE656u, util_tile::get_tile_text_color(tile(7)));
    EXPECT_EQ(0xD7D7D7u, util_tile::get_tile_text_color(tile(26)));
}

}  // namespace
