// The tile table: the kind, the flags and the pictures of each tile index.
#include <gtest/gtest.h>

#include <string>

#include "conf.h"
#include "logic/tile/tile_info_manager.h"

namespace {

using logic::tile::tile_index;
using logic::tile::tile_info_manager;

// Wraps a raw row number in the index type that the table's lookups take.
tile_index tile(std::uint32_t in_number) { return logic::tile::to_tile_index(in_number); }

// Each row gives an index, the expected kind, and whether the tile itself can move, a character
// can pass it, and it can be broken. Kinds and flags are independent: 22 and 50 are both kind 3,
// but only 22 moves.
TEST(tile_info_manager_test, kinds_and_flags_follow_the_table_and_missing_rows_read_empty) {
    const tile_info_manager& table = tile_info_manager::getInstance();
    struct row { std::uint32_t index, kind; bool moves, passes, breaks; };
    for (const row r : {row{1, 1, true, false, true}, {20, 4, false, false, true}, {21, 4, false, false, true},
                        {22, 3, true, true, false}, {23, 3, true, true, false}, {25, 0, false, false, true},
                        {26, 2, false, true, false}, {27, 2, true, true, false}, {30, 2, false, true, false},
                        {50, 3, false, true, false}, {102, 6, false, true, true}, {110, 5, true, true, false},
                        {123, 5, false, true, false}, {42, 0, false, false, true}, {101, 0, false, false, true},
                        {8, 0, false, false, true}}) {
        EXPECT_EQ(r.kind, table.type(tile(r.index))) << r.index;
        EXPECT_EQ(r.moves, table.is_enable_move(tile(r.index))) << r.index;
        EXPECT_EQ(r.passes, table.is_enable_character_move_type(tile(r.index))) << r.index;
        EXPECT_EQ(r.breaks, table.is_enable_break_type(tile(r.index))) << r.index;
    }
    // Index 42 has no entry, so the lookup gives null, while the accessors in the loop still
    // answered for it with kind 0, no movement and breakable. Code that takes the pointer must
    // check it; code that uses the accessors need not.
    EXPECT_EQ(nullptr, table.get_tile_info(tile(42)));
    EXPECT_EQ("", table.get_name(tile(42)));
    EXPECT_EQ("동전", table.get_name(tile(26)));
    EXPECT_EQ("tile_idle/cake/", table.get_idle_ani_path(tile(1)));
    EXPECT_EQ("tile_idle/bread", table.get_over_ani_path(tile(6)));
    EXPECT_EQ("", table.get_over_ani_path(tile(26)));
    EXPECT_EQ("tile_explosion/lock/", table.get_explosion_ani_path(tile(34)));
    EXPECT_EQ("tile/etc/tile_box_x2", table.get_normal_img_path(tile(33)));
}

TEST(tile_info_manager_test, the_overview_picture_lies_in_the_cache) {
    conf::set_cdnurl("/cache/");
    const tile_info_manager& table = tile_info_manager::getInstance();
    // Tile 22 has a kind but its full path is empty, so an empty result does not mean a missing
    // row.
    EXPECT_EQ("", table.get_normal_img_full_path(tile(22)));
    // The full path starts with the prefix set above and ends in .png, an extension the plain
    // image path of tile 33 does not carry.
    EXPECT_EQ("/cache/images/overview_img/tile/etc/tile_coin.png", table.get_normal_img_full_path(tile(26)));
}

}  // namespace
