/*
 * Does the arithmetic between cells and board coordinates and sorts tile indices into kinds by
 * number range. It holds no state. The range checks rely on the creature, one-life and two-life
 * codes each being seven consecutive numbers in the same creature order.
 */
#include "obj/tile/util_tile.h"

#include <array>
#include <cmath>

namespace obj::tile {

using ::logic::tile::tile_enum;
using ::logic::tile::tile_index;

namespace {
using t = tile_enum;
constexpr std::uint32_t LOCK_FIRST = to_number(t::TILE_NORMAL_1_LOCK);
constexpr std::uint32_t LOCK_LAST = to_number(t::TILE_NORMAL_7_LOCK);
constexpr std::uint32_t LOCKx2_FIRST = to_number(t::TILE_NORMAL_1_LOCKx2);
constexpr std::uint32_t LOCKx2_LAST = to_number(t::TILE_NORMAL_7_LOCKx2);
}  // namespace

int util_tile::calc_tile_list_pos_x(int in_col) { return t::TILE_START_X + t::TILE_WIDTH * in_col; }

// Rows count upwards while y grows downwards, hence the minus sign.
int util_tile::calc_tile_list_pos_y(int in_row) { return -t::TILE_HEIGHT * in_row; }

int util_tile::calc_real_pos_y(int in_row, int in_board_y) { return in_board_y - t::TILE_HEIGHT * in_row; }

::logic::util::position util_tile::calc_real_pos(int in_col, int in_row, int in_board_y) {
    return {static_cast<double>(calc_tile_list_pos_x(in_col)), static_cast<double>(calc_real_pos_y(in_row, in_board_y))};
}

int util_tile::calc_tile_index_x(double in_x) {
    return static_cast<int>(std::trunc(std::trunc(in_x - t::TILE_START_X) / t::TILE_WIDTH));
}

int util_tile::calc_tile_index_y(double in_y, double in_board_y, double in_offset) {
    // Row 0 takes points from just under in_board_y down to in_board_y + TILE_HEIGHT; a point
    // exactly at in_board_y already counts as row 1.
    const double distance = in_board_y + t::TILE_HEIGHT - (in_y + in_offset);
    // Without this check the cut toward zero would turn a point slightly below the board into row
    // 0.
    if (distance < 0) return -1;
    return static_cast<int>(std::trunc(distance / t::TILE_HEIGHT));
}

tile_index util_tile::convert_normal_lock_type_to_normal_type(tile_index in_index) {
    const std::uint32_t number = to_number(in_index);
    // The offset within the range gives the creature: 10 - 8 + 1 = 3, and likewise 82 - 80 + 1 = 3
    // for two lives.
    if (LOCK_FIRST <= number && number <= LOCK_LAST) return tile_index{number - LOCK_FIRST + 1};
    if (LOCKx2_FIRST <= number && number <= LOCKx2_LAST) return tile_index{number - LOCKx2_FIRST + 1};
    return t::TILE_NONE;
}

tile_index util_tile::get_root_tile_index(tile_index in_index) {
    // Boxed items and coins have no common numeric offset to their content, so they are listed one
    // by one.
    switch (to_number(in_index)) {
        case to_number(t::TILE_KING_COIN_LOCK): return t::TILE_KING_COIN;
        case to_number(t::TILE_COIN_SET_LOCK): return t::TILE_COIN_SET;
        case to_number(t::TILE_COIN_BOX_LOCK): return t::TILE_COIN_BOX;
        case to_number(t::TILE_ITEMBOX_FEVER1): return t::TILE_ITEM_FEVER1;
        case to_number(t::TILE_ITEMBOX_FEVER2): return t::TILE_ITEM_FEVER2;
        case to_number(t::TILE_ITEMBOX_TIME): return t::TILE_ITEM_TIME;
        case to_number(t::TILE_ITEMBOX_STAR): return t::TILE_ITEM_STAR;
        case to_number(t::TILE_CANDY_BOX): return t::TILE_CANDY;
        case to_number(t::TILE_CHEESE_BOX): return t::TILE_CHEESE;
        case to_number(t::TILE_BREAD_BOX): return t::TILE_BREAD;
        default: break;
    }
    const tile_index creature = convert_normal_lock_type_to_normal_type(in_index);
    // TILE_NONE here means "not a boxed creature", so the index goes back unchanged.
    return t::TILE_NONE == creature ? in_index : creature;
}

std::uint32_t util_tile::get_tile_text_color(tile_index in_index) {
    static constexpr std::array<std::uint32_t, 7> COLORS{0xFFE953, 0x49F2C0, 0xFA8DEE, 0xEB4C5F,
                                                         0xD8A69D, 0xF49B41, 0xBFE656};
    // The check also guards the array: creatures 1 to 7 read entries 0 to 6, and other tiles get
    // grey.
    return is_normal(in_index) ? COLORS[to_number(in_index) - 1] : 0xD7D7D7;
}

bool util_tile::is_normal(tile_index in_index) {
    const std::uint32_t number = to_number(in_index);
    return 1 <= number && number <= 7;
}

}  // namespace obj::tile
