#pragma once
// A gauge picture: shows a share of its texture, cropped (not squeezed),
// from the left, or from the bottom growing upward.
#include "runtime/display/image.h"

namespace rt {

class gauge_image : public image {
public:
    enum class direction { from_left, from_bottom };

    explicit gauge_image(std::shared_ptr<rt::texture> in_texture, direction in_direction = direction::from_left)
        : image(std::move(in_texture)), direction_(in_direction) {
        set_ratio(1);
    }

    double ratio() const { return ratio_; }
    // Clamped to [0, 1].
    void set_ratio(double in_ratio);
    direction get_direction() const { return direction_; }

private:
    direction direction_;
    double ratio_ = 1;
};

}  // namespace rt
