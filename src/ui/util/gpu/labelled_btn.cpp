/*
 * Builds a button from an atlas image, centres it across a given width and lays a text field of
 * the button's own size over it. The text becomes a child of the button, so it moves and scales
 * with it and is placed in its coordinates.
 */
#include "ui/util/gpu/labelled_btn.h"

#include <utility>

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::util::gpu {

std::shared_ptr<button> init_labelled_btn(const std::shared_ptr<rt::container>& in_parent,
                                          const std::shared_ptr<rt::texture_atlas>& in_atlas,
                                          const std::string& in_texture_name, double in_width, double in_y,
                                          const std::string& in_text, double in_size, std::uint32_t in_color,
                                          button::click_fn in_on_press, std::shared_ptr<rt::text_field>& out_label) {
    auto btn = util::init_btn(in_parent, in_atlas, in_texture_name, "", std::move(in_on_press));
    // A missing atlas, image or callback ends here, and out_label keeps whatever it held before.
    if (!btn) return nullptr;
    // A button 200 wide in a width of 600 lands at x 200. The width is known only once the texture
    // is in place.
    btn->set_position((in_width - btn->width()) / 2, in_y);
    out_label = std::make_shared<rt::text_field>(btn->width(), btn->height(), in_text,
                                                 common_lib::font::font_finder::getInstance().title_font_gpu(), in_size,
                                                 in_color);
    out_label->set_h_align(rt::h_align::center);
    out_label->set_v_align(rt::v_align::center);
    // Touches pass through the text to the button beneath.
    out_label->set_touchable(false);
    // A light caption on a lit face wears the face's deepened rim.
    caption_rim::apply(*out_label, caption_rim::face_of(btn->up_texture()));
    btn->add_child(out_label);
    return btn;
}

}  // namespace ui::util::gpu
