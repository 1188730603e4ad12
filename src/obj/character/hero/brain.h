#pragma once
// The heroine's movement record: the column she heads for and where it
// lies, which way she goes and whether she is under way, and her column
// and rows now and at the last look, from which she learns that she
// entered a new cell or a new row.
#include <cstdint>

namespace obj::character::hero {

class brain {
public:
    static constexpr std::uint32_t NO_TARGET = 999;

    // The x she stands at in a column.
    static double calc_target_pos_x(int in_col);
    // The nearest column to an x (a remainder of half a column goes on).
    static int calc_tile_x(double in_x);

    // Refuses (false) the column already targeted, and a column whose x is
    // hers exactly, which also forgets the target.
    bool set_move_target(std::uint32_t in_col, double in_x);
    // Rows and columns unknown again.
    void reset();
    // No target, no direction, not moving.
    void reset_target();
    // A new column from her x; right after a reset it reports no change.
    void update_tile_x(double in_x);
    // Her rows from her y and the board's y; the old ones become last frame's.
    void update_tile_y(double in_y, double in_board_y);

    bool is_changed_tile_x() const { return prev_tile_x_ != current_tile_x_; }
    // On the board and in a new cell.
    bool is_changed_tile_pos() const;
    // Her feet have just entered a higher board row.
    bool check_auto_move() const;
    // She has passed the target x.
    bool is_arrival(double in_x) const;

    std::uint32_t target_tile_x() const { return target_tile_x_; }
    void set_target_tile_x(std::uint32_t in_col) { target_tile_x_ = in_col; }
    double target_x() const { return target_x_; }
    int move_dir() const { return move_dir_; }
    bool is_moving() const { return is_moving_; }
    void set_is_moving(bool in_value) { is_moving_ = in_value; }
    int current_tile_x() const { return current_tile_x_; }
    int current_tile_y() const { return current_tile_y_; }
    int current_tile_y_btm() const { return current_tile_y_btm_; }

private:
    std::uint32_t target_tile_x_ = NO_TARGET;
    double target_x_ = -1;
    int move_dir_ = 0;
    bool is_moving_ = false;
    int current_tile_x_ = -1;
    int prev_tile_x_ = -1;
    int current_tile_y_ = -1;
    int prev_tile_y_ = -1;
    int current_tile_y_btm_ = 0;
    int prev_tile_y_btm_ = 0;
};

}  // namespace obj::character::hero
