/*
 * Layers the body picture and two pairs of eyes, of which at most one is lit. current_eye_ names
 * the lit pair, and set_eye is the one place that swaps it, hiding the old pair before showing the
 * new. The parts are made on reaching the stage; before that the setters return false and the
 * sizes are 0.
 */
#include "obj/character/chaser/chaser_obj.h"

#include "common_lib/image/image_manager.h"
#include "obj/character/chaser/chaser_eye.h"
#include "runtime/display/display_object.h"
#include "ui/util/gpu/util.h"

namespace obj::character::chaser {

namespace {
using common_lib::image::image_manager;
constexpr double PICTURE_SCALE = 2;
}  // namespace

chaser_obj::chaser_obj() {
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) {
        added_listener_.reset();
        init();
    });
}

chaser_obj::~chaser_obj() = default;

void chaser_obj::init() {
    img_ = std::make_shared<rt::image>(
        image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_INGAME, "chaser/chaser"));
    img_->set_scale(PICTURE_SCALE);
    add_child(img_);
    eye_noraml_ = std::make_shared<chaser_eye>("chaser/eye_normal_l", 175, 55, "chaser/eye_normal_r", 240, 40);
    eye_eat_ = std::make_shared<chaser_eye>("chaser/eye_eat_l", 150, 40, "chaser/eye_eat_r", 235, 35);
    // Added after the body, so the eyes are drawn over it, and hidden until set_eye picks a pair.
    for (const auto& eye : {eye_noraml_, eye_eat_}) {
        eye->set_visible(false);
        add_child(eye);
    }
}

bool chaser_obj::set_eye(const std::shared_ptr<chaser_eye>& in_eye) {
    // Asking for the lit pair again changes nothing, so its glow does not restart from the
    // fade-in.
    if (!in_eye || current_eye_ == in_eye) return false;
    if (current_eye_) current_eye_->hide();
    current_eye_ = in_eye;
    current_eye_->show();
    return true;
}

bool chaser_obj::set_normal_eye() { return set_eye(eye_noraml_); }

bool chaser_obj::set_eat_eye() { return set_eye(eye_eat_); }

bool chaser_obj::reset() {
    if (!current_eye_) return false;
    current_eye_->hide();
    // Forgetting the pair lets the next set_eye show it again, even if it is the same one.
    current_eye_.reset();
    return true;
}

bool chaser_obj::clear() {
    current_eye_.reset();
    // Goes through pointers to the members, so that the reset below empties the members and not
    // copies.
    for (auto* eye : {&eye_noraml_, &eye_eat_}) {
        if (!*eye) continue;
        (*eye)->clear();
        ui::util::gpu::util::clear_sprite(*eye);
        eye->reset();
    }
    img_ = ui::util::gpu::util::clear_img(img_, false);
    return true;
}

// Counts the picture's own scale but not the one the chaser puts on the figure: a texture 150 wide
// gives 300.
double chaser_obj::img_width() const {
    return img_ && img_->get_texture() ? img_->get_texture()->width() * PICTURE_SCALE : 0;
}

double chaser_obj::img_height() const {
    return img_ && img_->get_texture() ? img_->get_texture()->height() * PICTURE_SCALE : 0;
}

}  // namespace obj::character::chaser
