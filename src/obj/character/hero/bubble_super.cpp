/*
 * Lays two centred text fields over a picture; of the two, only the count changes later. It starts
 * out empty, so set_count() has to run before a number shows. After clear() the fields are gone
 * and set_count() does nothing.
 */
#include "obj/character/hero/bubble_super.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "runtime/display/image.h"

namespace obj::character::hero {

namespace {
std::shared_ptr<rt::text_field> make_text(rt::container& in_owner, double in_x, double in_y, double in_width,
                                          double in_height, double in_size, std::uint32_t in_color,
                                          const std::string& in_text) {
    auto text = std::make_shared<rt::text_field>(in_width, in_height, in_text,
                                                 common_lib::font::font_finder::getInstance().string_font_gpu(),
                                                 in_size, in_color, false);
    text->set_h_align(rt::h_align::center);
    text->set_v_align(rt::v_align::center);
    text->set_position(in_x, in_y);
    // The field is both hung in the owner and returned, so the caller can change its text while it
    // is on display.
    in_owner.add_child(text);
    return text;
}
}  // namespace

bubble_super::bubble_super() {
    set_touchable(false);
    // The picture goes in first so that the texts lie over it; without a texture the texts are
    // still made.
    if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, TEXTURE))
        add_child(std::make_shared<rt::image>(tex));
    title_ = make_text(*this, -4, 4, 89, 24, 17, 0x059B86, TITLE);
    count_ = make_text(*this, 3, 19, 74, 58, 47, 0xD305B3, "");
}

void bubble_super::set_count(std::uint32_t in_count) {
    if (count_) count_->set_text(std::to_string(in_count));
}

void bubble_super::clear() {
    remove_children(true);
    title_.reset();
    count_.reset();
}

}  // namespace obj::character::hero
