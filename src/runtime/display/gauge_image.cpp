/*
 * Turns a ratio into a crop: from the bottom, 0.25 keeps heights 0.75 to 1.
 */
#include "runtime/display/gauge_image.h"

#include <algorithm>

namespace rt {

void gauge_image::set_ratio(double in_ratio) {
    ratio_ = std::clamp(in_ratio, 0.0, 1.0);
    crop c;
    if (direction_ == direction::from_left) c.right = ratio_;
    else c.top = 1 - ratio_;
    set_crop(c);
}

}  // namespace rt
