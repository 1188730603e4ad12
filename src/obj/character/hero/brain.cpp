/*
 * Works in plain numbers and touches no display object: the hero passes in her x, her y and the
 * board's y, then reads back direction, target and cell changes. Each update shifts the current
 * cell into the previous one, so a second update in the same frame would wipe out a change before
 * it is read.
 */
#include "obj/character/hero/brain.h"

#include <cmath>

#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero_enum.h"
#include "obj/tile/util_tile.h"

namespace obj::character::hero {

double brain::calc_target_pos_x(int in_col) {
    return hero_enum::START_POS_X + logic::tile::tile_enum::TILE_WIDTH * in_col;
}

int brain::calc_tile_x(double in_x) {
    const double cells = (in_x - hero_enum::START_POS_X) / logic::tile::tile_enum::TILE_WIDTH;
    // Floor rather than a plain cast keeps this right to the left of START_POS_X: -0.3 cells gives
    // whole -1 and a rest of 0.7 tile, hence column 0.
    const double whole = std::floor(cells);
    const double rest = in_x - calc_target_pos_x(static_cast<int>(whole));
    return static_cast<int>(whole) + (rest < logic::tile::tile_enum::TILE_WIDTH_HALF ? 0 : 1);
}

bool brain::set_move_target(std::uint32_t in_col, double in_x) {
    if (in_col == target_tile_x_) return false;
    const double x = calc_target_pos_x(static_cast<int>(in_col));
    // An exact comparison works here because hero::arrive() sets her x to the very value
    // calc_target_pos_x() gave.
    if (x == in_x) {
        reset_target();
        return false;
    }
    move_dir_ = x > in_x ? hero_enum::MOVE_DIR_RIGHT : hero_enum::MOVE_DIR_LEFT;
    target_x_ = x;
    target_tile_x_ = in_col;
    return true;
}

void brain::reset() {
    current_tile_x_ = prev_tile_x_ = -1;
    current_tile_y_ = prev_tile_y_ = -1;
    current_tile_y_btm_ = prev_tile_y_btm_ = -1;
}

void brain::reset_target() {
    target_tile_x_ = NO_TARGET;
    target_x_ = -1;
    move_dir_ = hero_enum::MOVE_DIR_NONE;
    is_moving_ = false;
}

void brain::update_tile_x(double in_x) {
    prev_tile_x_ = current_tile_x_;
    current_tile_x_ = calc_tile_x(in_x);
    if (-1 == prev_tile_x_) prev_tile_x_ = current_tile_x_;
}

void brain::update_tile_y(double in_y, double in_board_y) {
    // Rows get no first-look allowance as columns do: after reset(), going from -1 to row 0 counts
    // as a new row.
    prev_tile_y_ = current_tile_y_;
    prev_tile_y_btm_ = current_tile_y_btm_;
    current_tile_y_ = obj::tile::util_tile::calc_tile_index_y(in_y, in_board_y, hero_enum::POS_OFFSET_Y);
    current_tile_y_btm_ = obj::tile::util_tile::calc_tile_index_y(in_y, in_board_y, hero_enum::POS_OFFSET_Y_BTM);
}

bool brain::is_changed_tile_pos() const {
    if (current_tile_y_ < 0) return false;
    return is_changed_tile_x() || current_tile_y_ != prev_tile_y_;
}

bool brain::check_auto_move() const { return current_tile_y_btm_ >= 0 && current_tile_y_btm_ > prev_tile_y_btm_; }

bool brain::is_arrival(double in_x) const {
    if (hero_enum::MOVE_DIR_LEFT == move_dir_) return in_x < target_x_;
    if (hero_enum::MOVE_DIR_RIGHT == move_dir_) return in_x > target_x_;
    return false;
}

}  // namespace obj::character::hero
