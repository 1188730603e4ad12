/*
 * Feeds only the y axis of a touch to the drag and flick code of scroll_decorator.
 */
#include "ui/gpu/decorator/scrollv_decorator.h"

namespace ui::gpu::decorator {

unsigned scrollv_decorator::move_internal(double in_distance) {
    return move_component(0, static_cast<int>(in_distance));
}

double scrollv_decorator::calc_move_distance(double /*in_x*/, double in_y) const {
    // While -1 is stored there is no earlier position to measure from.
    return -1 == prev_pos_.y ? 0 : in_y - prev_pos_.y;
}

double scrollv_decorator::calc_drag_dist(double /*in_x*/, double in_y) const { return in_y - click_start_pos_.y; }

}  // namespace ui::gpu::decorator
