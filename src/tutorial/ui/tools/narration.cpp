/*
 * Puts text on a scaled frame and shows it at the height given with each call. Without a text
 * field the panel still appears, only with no new text.
 */
#include "tutorial/ui/tools/narration.h"

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"
#include "ui/util/scale9_image.h"

namespace tutorial::ui::tools {

namespace {
using ::ui::util::gpu::util;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

void narration::init() {
    auto me = self<rt::container>();
    img_bg_ = util::init_scale9_img_type7(me, 0, 0, WIDTH, HEIGHT);
    // The text area runs from 35, 14 to 695, 144, which keeps it inside the 713 by 157 frame.
    txt_ = util::init_text(me, 35, 14, 660, 130, 28, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::left,
                           rt::v_align::center);
    set_touchable(false);
}

void narration::show(const std::string& in_text, double in_y) {
    set_y(in_y);
    if (txt_) txt_->set_text(in_text);
    set_visible(true);
}

void narration::clear() {
    img_bg_ = util::clear_scale9_img(img_bg_, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace tutorial::ui::tools
