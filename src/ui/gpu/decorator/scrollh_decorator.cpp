/*
 * Feeds only the x axis of a touch to the drag and flick code of scroll_decorator.
 */
#include "ui/gpu/decorator/scrollh_decorator.h"

namespace ui::gpu::decorator {

unsigned scrollh_decorator::move_internal(double in_distance) {
    return move_component(static_cast<int>(in_distance), 0);
}

double scrollh_decorator::calc_move_distance(double in_x, double /*in_y*/) const {
    // While -1 is stored there is no earlier position to measure from.
    return -1 == prev_pos_.x ? 0 : in_x - prev_pos_.x;
}

double scrollh_decorator::calc_drag_dist(double in_x, double /*in_y*/) const { return in_x - click_start_pos_.x; }

}  // namespace ui::gpu::decorator
