/*
 * Finds the help picture of an item and loads it into one image, which later loads reuse. Loading
 * ends in a callback, so life_ ties the steps together: a new request, clear() and the destructor
 * each end the watch held by earlier requests, and a late answer then changes nothing.
 */
#include "ui/popups/item_suggest/item_picture.h"

#include "common_lib/file_loader/file_loader.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_info_manager.h"
#include "runtime/render/bitmap.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::item_suggest {

std::string item_picture::path_of(std::uint32_t in_item_index) {
    const logic::help::help_type type = logic::help::help_enum::convert_item_type(in_item_index);
    if (logic::help::help_enum::TYPE_NONE == type) return "";
    const logic::help::help_info* info = logic::help::help_info_manager::getInstance().get_data(type);
    return info ? info->overview_filename() : "";
}

item_picture::~item_picture() { life_.end(); }

bool item_picture::load(std::uint32_t in_item_index, const std::shared_ptr<rt::container>& in_parent, double in_x,
                        double in_y) {
    return load_file(path_of(in_item_index), in_parent, in_x, in_y, SIZE);
}

bool item_picture::load_file(const std::string& in_path, const std::shared_ptr<rt::container>& in_parent, double in_x,
                             double in_y, double in_size) {
    // Renewed before the arguments are checked, so asking for an item without a picture also
    // cancels the load still on its way for the item before it.
    life_.renew();
    if (in_path.empty() || !in_parent) return false;
    rt::liveness_watch alive = life_.watch();
    std::weak_ptr<rt::container> parent = in_parent;
    common_lib::file_loader::file_loader::getInstance().load_img(
        in_path,
        [this, alive, parent, in_x, in_y, in_size](const std::string&, const rt::bitmap& in_bitmap) {
            auto holder = parent.lock();
            // The watch is tested before any member is touched, since this object may be gone by
            // now. The parent is held weakly so that a pending load does not keep it alive.
            if (!alive || !holder || in_bitmap.empty()) return;
            auto texture = rt::texture::from_bitmap(in_bitmap);
            if (!img_) {
                img_ = ui::util::gpu::util::init_img_using_texture(holder, texture, in_x, in_y);
            } else {
                // A reused image stays where the first load put it; the x and y of later calls
                // have no effect until clear() drops the image.
                img_->set_texture(texture);
            }
            img_->set_width(in_size);
            img_->set_height(in_size);
        },
        true);
    return true;
}

void item_picture::clear() {
    // Ends pending loads before the image goes, so that none can put a picture back.
    life_.renew();
    img_ = ui::util::gpu::util::clear_img(img_);
}

}  // namespace ui::popups::item_suggest
