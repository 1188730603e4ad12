/*
 * Stacks shadow, back, picture and front in that order and switches between two looks by
 * visibility: the back alone, or the picture with the front. A url goes through reset, then the
 * loader's callback, then set_pic_using_texture, which a handed-in texture enters directly.
 * owns_picture_ keeps the two sources apart until clear passes it on to clear_img.
 */
#include "ui/card_frame/small/card_pic.h"

#include <utility>

#include "ui/util/gpu/util.h"

namespace ui::card_frame::small {

namespace {
using gpu_util = ui::util::gpu::util;

std::shared_ptr<rt::image> sized(const std::shared_ptr<rt::container>& in_parent,
                                 const std::shared_ptr<rt::texture>& in_texture, double in_at, double in_w,
                                 double in_h) {
    if (!in_texture) return nullptr;
    auto image = gpu_util::init_img_using_texture(in_parent, in_texture, in_at, in_at);
    image->set_width(in_w);
    image->set_height(in_h);
    return image;
}
}  // namespace

card_pic::card_pic(std::shared_ptr<rt::texture> in_shadow, std::shared_ptr<rt::texture> in_back,
                   std::shared_ptr<rt::texture> in_front)
    : tex_shadow_(std::move(in_shadow)), tex_back_(std::move(in_back)), tex_front_(std::move(in_front)) {}

void card_pic::init() {
    auto me = self<rt::container>();
    // The one offset serves both axes: from -5 the 90 x 119 shadow reaches past the 78 x 108 card
    // by 5 at the left and top, 7 at the right and 6 at the bottom.
    img_shadow_ = sized(me, tex_shadow_, -5, SHADOW_WIDTH, SHADOW_HEIGHT);
    if (img_shadow_) img_shadow_->set_touchable(false);
    img_bg_ = sized(me, tex_back_, 0, IMG_WIDTH, IMG_HEIGHT);
    // Made empty here, so that it is drawn over the back and under the front. From (5, 5) its 71 x
    // 68 end at x 76 and y 73, within the frame.
    img_pic_ = std::make_shared<rt::image>(nullptr);
    img_pic_->set_position(5, 5);
    img_pic_->set_touchable(false);
    img_pic_->set_visible(false);
    add_child(img_pic_);
    img_front_ = sized(me, tex_front_, 0, IMG_WIDTH, IMG_HEIGHT);
    if (img_front_) img_front_->set_visible(false);
}

void card_pic::set_pic_using_url(const std::string& in_relative_url) {
    reset();
    std::weak_ptr<card_pic> weak = self<card_pic>();
    request_.request(in_relative_url, false, [weak](const std::shared_ptr<rt::texture>& in_texture) {
        auto me = weak.lock();
        // The flag is set after the call, because set_pic_using_texture puts it back to false.
        if (me && me->set_pic_using_texture(in_texture)) me->owns_picture_ = true;
    });
}

bool card_pic::set_pic_using_texture(const std::shared_ptr<rt::texture>& in_texture) {
    if (!in_texture || !img_pic_) return false;
    owns_picture_ = false;
    img_pic_->set_texture(in_texture);
    // The fixed size has to follow readjust_size, which would otherwise replace it with the
    // texture's own.
    img_pic_->readjust_size();
    img_pic_->set_width(PIC_WIDTH);
    img_pic_->set_height(PIC_HEIGHT);
    img_pic_->set_color(0xFFFFFF);
    img_pic_->set_visible(true);
    if (img_bg_) img_bg_->set_visible(false);
    if (img_front_) img_front_->set_visible(true);
    return true;
}

void card_pic::reset() {
    // Cancelling stands before the early return, so a pending request is dropped even when there
    // is no picture image.
    request_.cancel();
    if (!img_pic_) return;
    img_pic_->set_visible(false);
    img_pic_->set_texture(nullptr);
    owns_picture_ = false;
    if (img_bg_) img_bg_->set_visible(true);
    if (img_front_) img_front_->set_visible(false);
}

void card_pic::clear() {
    request_.cancel();
    img_front_ = gpu_util::clear_img(img_front_, false);
    img_pic_ = gpu_util::clear_img(img_pic_, owns_picture_);
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    img_shadow_ = gpu_util::clear_img(img_shadow_, false);
    tex_shadow_.reset();
    tex_back_.reset();
    tex_front_.reset();
}

}  // namespace ui::card_frame::small
