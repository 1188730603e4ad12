/*
 * Puts together a speech bubble from a scaled picture, a pointer below it and a centred text. The
 * bubble has to be made first, because the pointer's place and the text's width are both taken
 * from its size. The building steps are separate methods so that a derived bubble can divide the
 * height differently.
 */
#include "ui/popups/survival_ready/welcome/talkbox.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::welcome {

namespace {
using ui::util::gpu::util;

constexpr double BUBBLE_SCALE = 2;
constexpr double TEXT_MARGIN = 24;
// The pointer hangs under the bubble's middle, tucked into its rim.
constexpr double POINTER_TUCK = 6;
constexpr std::uint32_t TEXT_COLOR = 0x4A2C1A;
}  // namespace

talkbox::talkbox(const std::shared_ptr<rt::texture>& in_bubble, const std::shared_ptr<rt::texture>& in_pointer,
                 const std::string& in_text) {
    init_bubble(in_bubble, in_pointer);
    txt_ = make_text(0, bubble_height(), in_text);
}

void talkbox::init_bubble(const std::shared_ptr<rt::texture>& in_bubble, const std::shared_ptr<rt::texture>& in_pointer) {
    img_bubble_ = util::init_img_using_texture(nullptr, in_bubble);
    if (img_bubble_) {
        img_bubble_->set_scale(BUBBLE_SCALE);
        add_child(img_bubble_);
    }
    // Added after the bubble, the pointer draws over its rim. Under a bubble 300 high it starts at
    // 294, overlapping by 6.
    img_pointer_ = util::init_img_using_texture(nullptr, in_pointer);
    if (img_pointer_) {
        img_pointer_->set_position((bubble_width() - img_pointer_->width()) / 2, bubble_height() - POINTER_TUCK);
        add_child(img_pointer_);
    }
}

double talkbox::bubble_width() const { return img_bubble_ ? img_bubble_->width() : 0; }

double talkbox::bubble_height() const { return img_bubble_ ? img_bubble_->height() : 0; }

// Makes a text box over the band that starts at in_y and is in_height high. The full margin
// applies left and right, but only half of it above and below: a band of 200 from 0 in a bubble
// 400 wide gives a box at (24, 12) of 352 x 176.
std::shared_ptr<rt::text_field> talkbox::make_text(double in_y, double in_height, const std::string& in_text) {
    auto field = util::init_text(nullptr, TEXT_MARGIN, in_y + TEXT_MARGIN / 2, bubble_width() - 2 * TEXT_MARGIN,
                                 in_height - TEXT_MARGIN, TEXT_SIZE, TEXT_COLOR,
                                 common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                                 rt::v_align::center);
    field->set_text(in_text);
    add_child(field);
    return field;
}

void talkbox::clear() {
    img_bubble_ = util::clear_img(img_bubble_, false);
    img_pointer_ = util::clear_img(img_pointer_, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace ui::popups::survival_ready::welcome
