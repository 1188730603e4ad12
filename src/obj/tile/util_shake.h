#pragma once
// Shakes a tile whose move was refused: 15 frames of jitter of up to 15
// units around its cell, then back at rest. A child node of its tile, so
// that it hears the frames.
#include "runtime/display/container.h"
#include "runtime/events/event_dispatcher.h"

namespace obj::tile {

class tile;

class util_shake : public rt::container {
public:
    static constexpr int SHAKE_COUNT = 15;
    static constexpr double RANGE = 30;
    static constexpr double HALF_RANGE = 15;

    explicit util_shake(tile& in_tile) : tile_(in_tile) {}

    // False while a shake runs.
    bool shake(double in_offset_x, double in_offset_y);
    // False when no shake runs.
    bool end_shake();
    bool is_shaking() const { return 0 < shake_count_; }

private:
    void on_frame();

    int shake_count_ = -1;
    tile& tile_;
    double offset_x_ = 0;
    double offset_y_ = 0;
    rt::subscription frame_listener_;
};

}  // namespace obj::tile
