/*
 * Loads a picture file and puts it into a parent container as one reused image. Each load replaces
 * the liveness that the previous load's callback checks, so only the latest request may reach
 * on_arrived.
 */
#include "ui/popups/survival_level/level_picture.h"

#include "common_lib/file_loader/file_loader.h"
#include "conf.h"
#include "runtime/display/texture.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_level {

void level_picture::load(const std::shared_ptr<rt::container>& in_parent, const std::string& in_file) {
    // Renewed before the empty test, so an empty name also drops a load still under way.
    life_.renew();
    if (in_file.empty() || !in_parent) return;
    rt::liveness_watch alive = life_.watch();
    std::weak_ptr<rt::container> parent = in_parent;
    common_lib::file_loader::file_loader::getInstance().load_img(
        conf::cdnurl() + in_file,
        [this, alive, parent, in_file](const std::string&, const rt::bitmap& in_bitmap) {
            // alive is tested first, since the callback holds a bare this. The texture is made
            // from a copy because the bitmap arrives const.
            if (!alive || in_bitmap.empty()) return;
            if (auto holder = parent.lock()) on_arrived(holder, in_file, rt::texture::from_bitmap(rt::bitmap(in_bitmap)));
        },
        true);
}

void level_picture::on_arrived(const std::shared_ptr<rt::container>& in_parent, const std::string& in_file,
                               std::shared_ptr<rt::texture> in_texture) {
    if (!image_) {
        image_ = ui::util::gpu::util::init_img_using_texture(in_parent, in_texture, x_, y_);
    } else {
        image_->set_texture(std::move(in_texture));
        image_->set_visible(true);
    }
    // Set again on each arrival, so a replaced texture gets the same fixed size as the first.
    if (0 < width_ && 0 < height_) {
        image_->set_width(width_);
        image_->set_height(height_);
    }
    shown_file_ = in_file;
}

void level_picture::clear() {
    life_.end();
    image_ = ui::util::gpu::util::clear_img(image_);
    shown_file_.clear();
}

}  // namespace ui::popups::survival_level
