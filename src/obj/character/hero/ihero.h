#pragma once
// The heroine as the board reaches her: her cell, her new plan after the
// board changed under her, and the row she keeps when the board drops a
// row. The board is built and tested before she is, and she implements it.
#include "runtime/render/geometry.h"

namespace obj::character::hero {

class ihero {
public:
    // Where she stands on the game screen.
    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual int current_tile_x() const = 0;
    virtual int current_tile_y() const = 0;
    // The row under her feet.
    virtual int current_tile_y_btm() const = 0;
    // Her whole picture on screen, a new rectangle every read.
    virtual rt::rect rect_full_size() const = 0;
    // The box that meets the tiles she runs into.
    virtual rt::rect rect() const = 0;
    // The smaller box an enemy must meet to hit her.
    virtual rt::rect rect_for_enemy_collision() const = 0;
    // She is on her way to a new column.
    virtual bool is_moving() const = 0;
    // Her sideways speed, screen units per second.
    virtual double speed() const = 0;
    // One-tile shields left in this run.
    virtual int shield_one_tile_count() const = 0;
    // Spends one one-tile shield; false when none is left.
    virtual bool use_shield_one_tile() = 0;
    // The board dropped its bottom row: her row is one lower in number.
    virtual void update_current_tile_y() = 0;
    // Picks her column again from the board as it stands now.
    virtual bool auto_move() = 0;

protected:
    ~ihero() = default;
};

}  // namespace obj::character::hero
