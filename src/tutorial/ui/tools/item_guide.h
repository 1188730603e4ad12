#pragma once
// The guide to one item slot of the run's item bar: an arrow and a gold
// frame leaning towards the slot.
#include <cstdint>
#include <memory>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/display/texture_atlas.h"

namespace ui::util {
class scale9_image;
}

namespace tutorial::ui::tools {

class item_guide : public rt::container {
public:
    static constexpr double MID_ARROW_X = 100;
    static constexpr double MID_X = 300;
    static constexpr double OFFSET_X = 20;
    static constexpr double OFFSET_Y = 20;
    static constexpr std::uint32_t LOCATION_LEFT = 1;
    static constexpr std::uint32_t LOCATION_RIGHT = 2;

    void init(const std::shared_ptr<rt::texture_atlas>& in_atlas);
    // Points at the slot: 1 left, 2 right, any other the middle one.
    void show(std::uint32_t in_location);
    void hide() { set_visible(false); }
    void clear();

    const std::shared_ptr<rt::image>& arrow() const { return img_arrow_; }
    const std::shared_ptr<::ui::util::scale9_image>& frame() const { return img_frame_; }

private:
    std::shared_ptr<rt::image> img_arrow_;
    std::shared_ptr<::ui::util::scale9_image> img_frame_;
    double mid_y_ = 0;
};

}  // namespace tutorial::ui::tools
