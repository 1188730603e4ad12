/*
 * Builds an arrow and a frame once, then moves both between three fixed placements chosen by a
 * location number. init has to run before show, since it creates the pictures and works out the
 * base height that show adds its offsets to.
 */
#include "tutorial/ui/tools/item_guide.h"

#include "logic/enums.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace tutorial::ui::tools {

namespace {

using ::ui::util::gpu::util;

constexpr double FRAME_WIDTH = 162;
constexpr double FRAME_HEIGHT = 188;

struct layout {
    double arrow_x;
    double frame_x;
    double frame_dy;
    double rotation;
};
constexpr layout LEFT{-30, 150, 35, -10};
constexpr layout RIGHT{230, 450, 15, 10};
constexpr layout MIDDLE{item_guide::MID_ARROW_X, item_guide::MID_X, 0, 0};

}  // namespace

void item_guide::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    auto me = self<rt::container>();
    mid_y_ = logic::enums::HEIGHT - 200;
    img_arrow_ = util::init_img(me, in_atlas, "item_guide/item_guide_arrow", MID_ARROW_X, logic::enums::HEIGHT - 150);
    img_frame_ = util::init_scale9_img_type5(me, MID_X, mid_y_, FRAME_WIDTH, FRAME_HEIGHT);
    set_touchable(false);
}

void item_guide::show(std::uint32_t in_location) {
    // Any value other than 1 or 2, with 0 among them, falls to MIDDLE. For 1 the arrow goes to x
    // -30 and the frame to x 150, y mid_y_ + 35, turned by -10.
    const layout& place = LOCATION_LEFT == in_location ? LEFT : LOCATION_RIGHT == in_location ? RIGHT : MIDDLE;
    if (img_arrow_) img_arrow_->set_x(place.arrow_x);
    if (img_frame_) {
        img_frame_->set_position(place.frame_x, mid_y_ + place.frame_dy);
        img_frame_->set_rotation(place.rotation);
    }
    set_visible(true);
}

void item_guide::clear() {
    img_arrow_ = util::clear_img(img_arrow_, false);
    img_frame_ = util::clear_scale9_img(img_frame_, false);
}

}  // namespace tutorial::ui::tools
