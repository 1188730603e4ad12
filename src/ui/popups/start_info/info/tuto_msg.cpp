/*
 * Lays one line of text over a picture and sizes the text's box from that picture, so the two stay
 * centred on each other.
 */
#include "ui/popups/start_info/info/tuto_msg.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info::info {

namespace {
using ui::util::gpu::util;
constexpr double TEXT_HEIGHT = 44;
}  // namespace

tuto_msg::tuto_msg(const std::shared_ptr<rt::texture>& in_texture) {
    // These stand when there is no picture: the text box is then 0 wide and 44 - 4 = 40 high.
    double width = 0;
    double height = TEXT_HEIGHT;
    if (in_texture) {
        img_bg_ = util::init_img_using_texture(nullptr, in_texture);
        // Must come before the width and height are read below, or the text box would be measured
        // from the unscaled picture.
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
        width = img_bg_->width();
        height = img_bg_->height();
    }
    txt_ = util::init_text(nullptr, 0, 0, width, height - 4, 26, 0xFFFFFF,
                           common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    txt_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_TUTORIAL_STAGE));
    txt_->set_touchable(false);
    add_child(txt_);
}

bool tuto_msg::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_ = util::clear_text(txt_);
    return true;
}

}  // namespace ui::popups::start_info::info
