/*
 * Hands two rows, already placed, to the shared slot bar, which runs them, and adds only a frame
 * of its own.
 */
#include "ui/popups/start_info/item/btn_group.h"

#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::item {

namespace {

// Makes and places a row in one expression, so that it can be passed straight to the base
// constructor.
template <typename T>
std::shared_ptr<T> placed(const std::shared_ptr<rt::texture_atlas>& in_atlas, double in_x, double in_y) {
    auto row = std::make_shared<T>(in_atlas);
    row->set_position(in_x, in_y);
    return row;
}

}  // namespace

btn_group::btn_group(const std::shared_ptr<rt::texture_atlas>& in_atlas)
    : btn_group_gpu(placed<group::group_passive>(in_atlas, 18, 12), placed<group::group_active>(in_atlas, 18, 156)) {
    if (auto texture = in_atlas ? in_atlas->get_texture("item/item_bg") : nullptr) {
        img_bg_ = ui::util::gpu::util::init_scale9_img(nullptr, texture, 0, 0, WIDTH, HEIGHT, 19, 19, 33, 33);
        // Index 0 puts the frame behind whatever the base constructor has already added.
        if (img_bg_) add_child_at(img_bg_, 0);
    }
}

bool btn_group::clear() {
    img_bg_ = ui::util::gpu::util::clear_sprite(img_bg_);
    return btn_group_gpu::clear();
}

}  // namespace ui::popups::start_info::item
