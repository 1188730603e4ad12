/*
 * Draws the free-pick badge and writes its count. A count given before init or after clear is
 * dropped, since there is no text to hold it.
 */
#include "ui/popups/random_box_pick/free_count.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::random_box_pick {

namespace {
using gpu_util = ui::util::gpu::util;
constexpr double TEXT_SIZE = 20;
constexpr std::uint32_t TEXT_COLOR = 0xFFFFFF;
}  // namespace

void free_count::init(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    auto me = self<rt::container>();
    img_bg_ = gpu_util::init_img(me, in_atlas, "free_bg");
    // The text box covers the whole plate, which centres the count on it; without the picture it
    // takes 110 by 36.
    const double width = img_bg_ ? img_bg_->width() : 110;
    const double height = img_bg_ ? img_bg_->height() : 36;
    txt_ = gpu_util::init_text(me, 0, 0, width, height, TEXT_SIZE, TEXT_COLOR,
                               common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                               rt::v_align::center);
}

// The number is filled into the language's own phrase, so each translation decides where it
// stands. Zero is written like other counts; hiding the badge is left to the button.
void free_count::set_count(std::int32_t in_count) {
    if (txt_)
        txt_->set_text(logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_FREE_COUNT),
                                                      {std::to_string(in_count)}));
}

void free_count::clear() {
    img_bg_ = gpu_util::clear_img(img_bg_, false);
    txt_ = gpu_util::clear_text(txt_);
}

}  // namespace ui::popups::random_box_pick
