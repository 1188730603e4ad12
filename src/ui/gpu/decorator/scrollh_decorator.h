#pragma once
// Scrolls a horizontal list or grid (listh, listhv) under the finger.
#include "ui/gpu/decorator/scroll_decorator.h"

namespace ui::gpu::decorator {

class scrollh_decorator : public scroll_decorator {
public:
    using scroll_decorator::scroll_decorator;

protected:
    unsigned move_internal(double in_distance) override;
    double calc_move_distance(double in_x, double in_y) const override;
    double calc_drag_dist(double in_x, double in_y) const override;
};

}  // namespace ui::gpu::decorator
