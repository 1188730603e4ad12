#pragma once
// A frame with a fill bar that shows its picture from the left edge up to
// a share of its width, from 0 (empty) to 1 (full).
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/gauge_image.h"
#include "runtime/display/image.h"
#include "runtime/display/texture.h"

namespace stages::game::result::revival::gauge_distance {

class gauge : public rt::container {
public:
    // The pictures are stored at half size and shown doubled; the bar
    // starts empty.
    gauge(std::shared_ptr<rt::texture> in_bar, std::shared_ptr<rt::texture> in_frame);

    // ratio = value / maximum, within 0 and 1 (not a number is 0); false,
    // the bar unchanged, without a bar or for a maximum of 0.
    bool calc_ratio(double in_current_value, double in_max_value);
    void reset();
    bool clear();

    double ratio() const { return bar_ ? bar_->ratio() : 0; }
    const std::shared_ptr<rt::gauge_image>& bar() const { return bar_; }

private:
    std::shared_ptr<rt::image> frame_;
    std::shared_ptr<rt::gauge_image> bar_;
};

}  // namespace stages::game::result::revival::gauge_distance
