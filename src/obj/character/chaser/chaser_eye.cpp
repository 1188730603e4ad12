/*
 * Places two eye pictures inside one container, so a single opacity tween on the container makes
 * both glow together. The first show creates that tween, hide merely stops it for reuse, and clear
 * drops it with the pictures.
 */
#include "obj/character/chaser/chaser_eye.h"

#include "common_lib/image/image_manager.h"
#include "ui/tween/tween_alpha.h"
#include "ui/util/gpu/util.h"

namespace obj::character::chaser {

namespace {

using common_lib::image::image_manager;

// Can take the eye pair while it is still being constructed, because its container base is
// complete before the members are set.
std::shared_ptr<rt::image> make_eye(rt::container& in_parent, const std::string& in_name, double in_x, double in_y) {
    auto picture = std::make_shared<rt::image>(
        image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, in_name));
    picture->set_x(in_x);
    picture->set_y(in_y);
    // Matches the doubled chaser picture; the positions are in the doubled picture's units.
    picture->set_scale(2);
    in_parent.add_child(picture);
    return picture;
}

}  // namespace

chaser_eye::chaser_eye(const std::string& in_left, double in_left_x, double in_left_y, const std::string& in_right,
                       double in_right_x, double in_right_y)
    : img_eye_l_(make_eye(*this, in_left, in_left_x, in_left_y)),
      img_eye_r_(make_eye(*this, in_right, in_right_x, in_right_y)) {}

chaser_eye::~chaser_eye() = default;

void chaser_eye::show() {
    if (!tween_)
        tween_ = std::make_unique<ui::tween::tween_alpha>(self<rt::display_object>(), GLOW_DURATION, 0, LOW_ALPHA,
                                                          HIGH_ALPHA);
    set_visible(true);
    // The fade-in runs once, and its end starts the endless glow.
    tween_->start_show([this] { tween_->start(); });
}

void chaser_eye::hide() {
    if (tween_) tween_->stop();
    set_visible(false);
}

bool chaser_eye::clear() {
    // Stopped before it is released, because the fade-in's callback goes through tween_.
    if (tween_) tween_->stop();
    tween_.reset();
    img_eye_l_ = ui::util::gpu::util::clear_img(img_eye_l_, false);
    img_eye_r_ = ui::util::gpu::util::clear_img(img_eye_r_, false);
    return true;
}

}  // namespace obj::character::chaser
