/*
 * Builds the title's text field and swaps the guide picture behind it. The text exists from the
 * start, while the guide appears with the first successful set_texture.
 */
#include "loading/loading_tuto/loading_tuto_title.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "runtime/text/text_align.h"

namespace loading::loading_tuto {

namespace {
constexpr double TEXT_SIZE = 40;
constexpr std::uint32_t WHITE = 0xFFFFFF;
constexpr double GUIDE_SCALE = 2;

struct guide {
    const char* texture;
    double x;
    double y;
};
// Indexed by TYPE_RONI (0) and TYPE_POPO (1), so the order must match them. The negative y lifts
// the picture above the title's box.
constexpr guide GUIDES[] = {{"etc/roni", 116, -71}, {"etc/popo", 117, -86}};
}  // namespace

loading_tuto_title::loading_tuto_title()
    : text_(std::make_shared<rt::text_field>(TEXT_WIDTH, TEXT_HEIGHT, "",
                                           common_lib::font::font_finder::getInstance().string_font_gpu(), TEXT_SIZE,
                                           WHITE)) {
    text_->set_h_align(rt::h_align::center);
    text_->set_v_align(rt::v_align::center);
    add_child(text_);
}

bool loading_tuto_title::set_texture(int in_type) {
    // Also keeps TYPE_NONE (-1) and other unknown values from indexing GUIDES.
    if (in_type == type_ || (TYPE_RONI != in_type && TYPE_POPO != in_type)) return false;
    const guide& wanted = GUIDES[in_type];
    std::shared_ptr<rt::texture> picture =
        common_lib::image::image_manager::getInstance().get_texture_from_atlas(ATLAS, wanted.texture);
    if (!picture) return false;
    if (guide_) remove_child(guide_.get(), true);
    guide_ = std::make_shared<rt::image>(std::move(picture));
    guide_->set_scale(GUIDE_SCALE);
    guide_->set_position(wanted.x, wanted.y);
    // Beneath the text, which must stay readable.
    add_child_at(guide_, 0);
    // Set only after the swap, so a type whose picture was not found can be asked for again.
    type_ = in_type;
    return true;
}

}  // namespace loading::loading_tuto
