/*
 * Shows the move limit and the extra moves in a small box. The constructor only waits for the
 * stage; init then builds the picture and texts and replays the last values given to set_count. So
 * set_count may be called before or after the box joins the display tree.
 */
#include "ui/popups/start_info/mission/move_count.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "ui/util/gpu/caption_rim.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::mission {

namespace {
using common_lib::image::image_manager;
using ui::util::gpu::util;
constexpr double BOX_WIDTH = 88;
constexpr double COUNT_HEIGHT = 40;
constexpr double COUNT_SIZE = 36;
constexpr double ADD_SIZE = 22;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

move_count::move_count() {
    set_touchable(true);
    added_listener_ = add_listener(rt::display_events::ADDED_TO_STAGE, [this](rt::event&) { init(); });
}

void move_count::init() {
    // One build is enough, so the listener goes; the test below also keeps a second set of parts
    // from being made.
    added_listener_.reset();
    if (txt_count_) return;
    img_bg_ = util::init_img(self<rt::container>(),
                             image_manager::getInstance().get_atlas(image_manager::TEXTURE_ATLAS_OUTGAME), TEXTURE_BG);
    // The whole box takes the touch that asks for the move-limit help.
    if (img_bg_) img_bg_->set_touchable(true);
    const double width = img_bg_ ? img_bg_->width() : BOX_WIDTH;
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    txt_count_ = util::init_text(self<rt::container>(), 0, COUNT_Y, width, COUNT_HEIGHT, COUNT_SIZE, TEXT_COLOR, font,
                                 rt::h_align::center, rt::v_align::center);
    // The extra moves start at y 63 (29 + 40 - 6), which overlaps the raised count's box by 6.
    txt_count_add_ = util::init_text(self<rt::container>(), 0, COUNT_Y_WITH_ADD + COUNT_HEIGHT - 6, width, 28, ADD_SIZE,
                                     TEXT_COLOR, font, rt::h_align::center, rt::v_align::center);
    const auto rim = ui::util::gpu::caption_rim::face_of(img_bg_ ? img_bg_->get_texture() : nullptr);
    for (const auto& text : {txt_count_, txt_count_add_})
        if (text) ui::util::gpu::caption_rim::apply(*text, rim);
    // Applies what set_count stored before the texts existed. If it was not called, the starting
    // count of -1 hides the box.
    set_count(count_, add_count_);
}

// The values are stored before anything else, so they are kept even while there are no texts to
// write to.
bool move_count::set_count(std::int32_t in_count, std::int32_t in_add_count) {
    count_ = in_count;
    add_count_ = in_add_count;
    if (1 > in_count) {
        hide();
        return false;
    }
    if (txt_count_) {
        txt_count_->set_text(std::to_string(in_count));
        const bool has_add = 0 < in_add_count;
        // The count moves up from 36 to 29 to leave room for the second line, and back down when
        // there are no extra moves.
        txt_count_->set_y(has_add ? COUNT_Y_WITH_ADD : COUNT_Y);
        txt_count_add_->set_visible(has_add);
        if (has_add) txt_count_add_->set_text("+" + std::to_string(in_add_count));
    }
    set_visible(true);
    return true;
}

bool move_count::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_count_ = util::clear_text(txt_count_);
    txt_count_add_ = util::clear_text(txt_count_add_);
    return true;
}

}  // namespace ui::popups::start_info::mission
