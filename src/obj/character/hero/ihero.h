#pragma once
// The heroine as the board reaches her: her cell, her new plan after the
// board changed under her, and the row she keeps when the board drops a
// row. The board is built and tested before she is, and she implements it.
#include "runtime/render/geometry.h"

namespace obj::character::hero {

class ihero {
public:
    virtual int current_tile_x() const = 0;
    virtual int current_tile_y() const = 0;
    // The row under her feet.
    virtual int current_tile_y_btm() const = 0;
    // Her whole picture on screen, a new rectangle every read.
    virtual rt::rect rect_full_size() const = 0;
    // The board dropped its bottom row: her row is one lower in number.
    virtual void update_current_tile_y() = 0;
    // Picks her column again from the board as it stands now.
    virtual bool auto_move() = 0;

protected:
    ~ihero() = default;
};

}  // namespace obj::character::hero
