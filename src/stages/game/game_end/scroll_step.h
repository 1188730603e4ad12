#pragma once
// The scroll of the end scenery that stops flush with the top of the
// screen: the holder and the gate both come down from y -700 to 0.
#include "runtime/display/display_object.h"

namespace stages::game::game_end {

// One step down by in_distance; the step that reaches 0 stops there, raises
// the flag and still answers true. False, without moving, for a hidden or
// stopped object.
inline bool scroll_step(rt::display_object& io_object, bool& io_is_out_of_region, double in_distance) {
    constexpr double MAX_Y = 0;
    if (!io_object.visible() || io_is_out_of_region) return false;
    io_object.set_y(io_object.y() + in_distance);
    if (io_object.y() >= MAX_Y) {
        io_object.set_y(MAX_Y);
        io_is_out_of_region = true;
    }
    return true;
}

}  // namespace stages::game::game_end
