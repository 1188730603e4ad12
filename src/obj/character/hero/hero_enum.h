#pragma once
// The heroine's fixed figures on the game screen.

namespace obj::character::hero {

struct hero_enum {
    // Her x in column 0 and in column 6; no sideways move goes past the last.
    static constexpr double START_POS_X = -5;
    static constexpr double END_POS_X = 643;

    // The size she reports, whatever her pictures measure.
    static constexpr double WIDTH = 108;
    static constexpr double HEIGHT = 50;
    // Her boxes all start this far right of her x and are this wide.
    static constexpr double RECT_OFFSET_X = 31;
    static constexpr double RECT_WIDTH = 68;
    // Her box against tiles starts this far below her y; her row is the
    // row holding that point.
    static constexpr double POS_OFFSET_Y = 50;
    static constexpr double POS_OFFSET_Y_FOR_ENEMY_COLLISION = 70;
    static constexpr double HEIGHT_FOR_ENEMY_COLLISION = 30;
    // Her feet: her lower row holds the point this far below her y.
    static constexpr double POS_OFFSET_Y_BTM = 100;

    static constexpr int MOVE_DIR_NONE = 0;
    static constexpr int MOVE_DIR_LEFT = -1;
    static constexpr int MOVE_DIR_RIGHT = 1;
};

}  // namespace obj::character::hero
