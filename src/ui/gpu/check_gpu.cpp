/*
 * Stacks a box and two marks from the common atlas and shows one mark at a time. The constructor
 * centres and adds the pictures, then set_info picks the mark; a picture that is null is skipped.
 */
#include "ui/gpu/check_gpu.h"

#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::gpu {

namespace {
using common_lib::image::image_manager;
using util::gpu::util;

std::shared_ptr<rt::image> common_img(const std::shared_ptr<rt::container>& in_parent, const char* in_name) {
    return util::init_img_using_texture(
        in_parent, image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, in_name));
}
}  // namespace

check_gpu::check_gpu() {
    // Made without a parent, because the loop below adds them once they are placed, box first so
    // that the marks lie over it.
    img_box_ = common_img(nullptr, "check_box/check_box");
    img_succ_ = common_img(nullptr, "check_box/check_succ");
    img_fail_ = common_img(nullptr, "check_box/check_fail");
    // A box 40 wide and a mark 30 wide give x = 5; the box itself gets 0.
    const double box_w = img_box_ ? img_box_->width() : 0, box_h = img_box_ ? img_box_->height() : 0;
    for (const auto& img : {img_box_, img_succ_, img_fail_}) {
        if (!img) continue;
        // The marks stand centred on the box.
        img->set_position((box_w - img->width()) / 2, (box_h - img->height()) / 2);
        add_child(img);
    }
    set_info(false);
}

bool check_gpu::set_info(bool in_is_complete) {
    type_ = in_is_complete ? TYPE_SUCCESS : TYPE_FAIL;
    if (img_succ_) img_succ_->set_visible(in_is_complete);
    if (img_fail_) img_fail_->set_visible(!in_is_complete);
    return true;
}

bool check_gpu::clear() {
    for (auto* img : {&img_box_, &img_succ_, &img_fail_}) *img = util::clear_img(*img, false);
    return true;
}

}  // namespace ui::gpu
