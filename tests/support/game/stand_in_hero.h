#pragma once
// The heroine for tests of the board before she exists: her cell is what
// the test sets, and every call the board makes is counted.
#include "obj/character/hero/ihero.h"

namespace kolu_test {

class stand_in_hero : public obj::character::hero::ihero {
public:
    int tile_x = 3;
    int tile_y = 0;
    // Below row 0 unless a test puts her on the board.
    int tile_y_btm = -1;
    rt::rect full_size{};
    int auto_move_calls = 0;
    int row_updates = 0;

    int current_tile_x() const override { return tile_x; }
    int current_tile_y() const override { return tile_y; }
    int current_tile_y_btm() const override { return tile_y_btm; }
    rt::rect rect_full_size() const override { return full_size; }
    void update_current_tile_y() override {
        --tile_y;
        ++row_updates;
    }
    bool auto_move() override {
        ++auto_move_calls;
        return true;
    }
};

}  // namespace kolu_test
