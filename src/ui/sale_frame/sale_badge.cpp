/*
 * Builds a badge from a look: a background picture from the shared atlas, then a text field over
 * it whose rim is fitted to that picture. Derived badges supply the look and set the text; after
 * clear both parts are null and setting a text does nothing.
 */
#include "ui/sale_frame/sale_badge.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::sale_frame {

using ui::util::gpu::util;

sale_badge::sale_badge(const look& in_look, bool in_is_touchable) {
    set_touchable(in_is_touchable);
    // Built before the badge has an owner, so the parts are added by hand.
    auto texture = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, in_look.background);
    // Touchability is given to both the badge and its background.
    bg_ = util::init_img_using_texture(nullptr, texture, 0, 0, -1, in_is_touchable);
    if (bg_) add_child(bg_);
    text_ = util::init_text(nullptr, in_look.text_x, in_look.text_y, in_look.text_width, in_look.text_height,
                            in_look.text_size, in_look.text_color,
                            common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                            in_look.text_v_align);
    if (text_) {
        ui::util::gpu::caption_rim::apply(*text_, ui::util::gpu::caption_rim::face_of(texture));
        // Added after the background, so the text is drawn over it.
        add_child(text_);
    }
}

void sale_badge::set_text(const std::string& in_text) {
    if (text_) text_->set_text(in_text);
}

// The badge itself stays; only its two parts are released.
bool sale_badge::clear() {
    // The background's texture belongs to the shared atlas.
    bg_ = util::clear_img(bg_, false);
    text_ = util::clear_text(text_);
    return true;
}

}  // namespace ui::sale_frame
