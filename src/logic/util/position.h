#pragma once
// The game's two-dimensional point: board cells, touch points and screen
// coordinates.
namespace logic::util {

struct position {
    position(double in_x = 0, double in_y = 0) : x(in_x), y(in_y) {}

    double x;
    double y;
};

}  // namespace logic::util
