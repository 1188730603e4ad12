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
    double pos_x = 0;
    double pos_y = 0;
    rt::rect body{};
    rt::rect enemy_box{};
    bool moving = false;
    double sideways_speed = 350;
    int one_tile_shields = 0;
    int auto_move_calls = 0;
    int row_updates = 0;

    double x() const override { return pos_x; }
    double y() const override { return pos_y; }
    int current_tile_x() const override { return tile_x; }
    int current_tile_y() const override { return tile_y; }
    int current_tile_y_btm() const override { return tile_y_btm; }
    rt::rect rect_full_size() const override { return full_size; }
    rt::rect rect() const override { return body; }
    rt::rect rect_for_enemy_collision() const override { return enemy_box; }
    bool is_moving() const override { return moving; }
    double speed() const override { return sideways_speed; }
    int shield_one_tile_count() const override { return one_tile_shields; }
    bool use_shield_one_tile() override {
        if (one_tile_shields < 1) return false;
        --one_tile_shields;
        return true;
    }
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
