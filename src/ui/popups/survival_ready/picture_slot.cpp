/*
 * Fetches a picture through the shared file loader and shows it stretched to the slot's fixed
 * size. The first picture creates the image; later ones swap its texture.
 */
#include "ui/popups/survival_ready/picture_slot.h"

#include "common_lib/file_loader/file_loader.h"
#include "runtime/render/bitmap.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready {

picture_slot::picture_slot(double in_width, double in_height) : width_(in_width), height_(in_height) {
    set_touchable(false);
}

bool picture_slot::load(const std::string& in_url) {
    if (in_url.empty()) return false;
    rt::liveness_watch alive = alive_.watch();
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_url,
        [this, alive](const std::string&, const rt::bitmap& in_bitmap) {
            // The handler holds a bare this, so alive is tested before any member is touched. An
            // empty bitmap leaves the present picture standing.
            if (!alive || in_bitmap.empty()) return;
            auto texture = rt::texture::from_bitmap(rt::bitmap(in_bitmap));
            if (!img_) {
                img_ = ui::util::gpu::util::init_img_using_texture(nullptr, texture);
                add_child(img_);
            } else {
                img_->set_texture(texture);
                // The image still has the former picture's size and scale; both are renewed before
                // the slot's width and height are applied.
                img_->readjust_size();
                img_->set_scale(1);
            }
            img_->set_width(width_);
            img_->set_height(height_);
        },
        true);
    return true;
}

void picture_slot::clear() {
    // Ended first, so that a load still under way cannot put a picture back.
    alive_.end();
    img_ = ui::util::gpu::util::clear_img(img_, true);
    remove_children();
}

}  // namespace ui::popups::survival_ready
