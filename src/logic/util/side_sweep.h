#pragma once
// One step of a figure sweeping from side to side: it moves its way and,
// once past an edge, turns from the next step on (its x is not clamped).
namespace logic::util {

struct side_sweep {
    // in_dir -1 left or 1 right; returns the new x and updates the direction.
    static double step(double in_x, int& io_dir, double in_distance, double in_right_x) {
        if (io_dir < 0) {
            const double x = in_x - in_distance;
            if (x < 0) io_dir = 1;
            return x;
        }
        const double x = in_x + in_distance;
        if (x > in_right_x) io_dir = -1;
        return x;
    }
};

}  // namespace logic::util
