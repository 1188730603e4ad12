#pragma once
// The to-and-fro walk of the room's figures: each frame the figure slides
// by speed × frame time between two bounds and turns at each end, always
// facing the viewer.
namespace ui::dress_room {

struct walker {
    double min_x;
    double max_x;
    double speed;
    bool to_right = true;

    // The next x from x after a frame of that many seconds.
    double step(double in_x, double in_seconds) {
        double x = in_x + (to_right ? 1 : -1) * speed * in_seconds;
        if (x > max_x) {
            x = max_x;
            to_right = false;
        } else if (x < min_x) {
            x = min_x;
            to_right = true;
        }
        return x;
    }
};

}  // namespace ui::dress_room
