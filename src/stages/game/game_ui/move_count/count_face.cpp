/*
 * Puts the picture and a text field of the same size into the owner and hands back the field, so
 * that the counter only has to change its text.
 */
#include "stages/game/game_ui/move_count/count_face.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "runtime/display/image.h"

namespace stages::game::game_ui::move_count {

namespace {
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}

std::shared_ptr<rt::text_field> add_count_face(rt::container &in_owner, const std::string &in_picture,
                                               double in_text_size) {
    // Both stay 0 when the atlas has no such picture; the text field is still made, with a
    // zero-sized box, and the result is never null.
    double width = 0, height = 0;
    if (auto tex = common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, in_picture)) {
        auto picture = std::make_shared<rt::image>(tex);
        width = picture->width();
        height = picture->height();
        in_owner.add_child(picture);
    }
    auto text = std::make_shared<rt::text_field>(width, height, "",
                                                 common_lib::font::font_finder::getInstance().title_font_gpu(),
                                                 in_text_size, TEXT_COLOR, true);
    text->set_h_align(rt::h_align::center);
    text->set_v_align(rt::v_align::center);
    // Added after the picture so that the number lies on top of it.
    in_owner.add_child(text);
    return text;
}

}  // namespace stages::game::game_ui::move_count
