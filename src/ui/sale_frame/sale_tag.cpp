/*
 * Turns a label type into an atlas picture, shown by one image child that is made for the first
 * type that has a picture and given a new texture after that. A type without a picture hides the
 * container but keeps the image, so a later valid type also needs show().
 */
#include "ui/sale_frame/sale_tag.h"

#include <string>

#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::sale_frame {

using ui::util::gpu::util;

sale_tag::sale_tag() { set_touchable(false); }

const char* sale_tag::texture_name(unsigned in_type) {
    switch (in_type) {
        case TYPE_SALE:
            return "item_sale/tag/sale";
        case TYPE_HOT:
            return "item_sale/tag/hot";
        case TYPE_BEST:
            return "item_sale/tag/best";
        case TYPE_BONUS:
            return "item_sale/tag/bonus";
        default:
            return "";
    }
}

bool sale_tag::set_tag(unsigned in_type) {
    const std::string name = texture_name(in_type);
    // An empty name skips the atlas, so TYPE_NONE and unknown types end like a missing texture.
    auto texture = name.empty() ? nullptr : common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, name);
    if (!texture) {
        hide();
        return false;
    }
    if (!tag_img_) {
        tag_img_ = util::init_img_using_texture(nullptr, texture);
        add_child(tag_img_);
    } else {
        tag_img_->set_texture(texture);
        tag_img_->readjust_size();
    }
    return true;
}

void sale_tag::clear() {
    // Atlas textures are shared: the label goes, its texture stays.
    tag_img_ = util::clear_img(tag_img_, false);
}

}  // namespace ui::sale_frame
