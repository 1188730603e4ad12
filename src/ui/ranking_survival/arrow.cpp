/*
 * Assembles an arrow picture and a number text into one mark that stays hidden until show gives it
 * a count. The mark ignores touches.
 */
#include "ui/ranking_survival/arrow.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking_survival {

namespace {
using ui::util::gpu::util;
constexpr double TEXT_X = 26, TEXT_WIDTH = 60, TEXT_HEIGHT = 30;
constexpr unsigned TEXT_SIZE = 20;
constexpr std::uint32_t TEXT_COLOR = 0x3C8A2E;
}  // namespace

arrow::arrow() {
    img_ = util::init_img_using_texture(nullptr, util::common_texture("survival/arrow_up"));
    // The picture is optional: if its texture yields no image, the text still works alone.
    if (img_) add_child(img_);
    txt_ = util::init_text(nullptr, TEXT_X, 0, TEXT_WIDTH, TEXT_HEIGHT, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().number_font_gpu(), rt::h_align::left,
                           rt::v_align::center);
    add_child(txt_);
    set_touchable(false);
    hide();
}

void arrow::show(std::uint32_t in_places) {
    txt_->set_text("+" + std::to_string(in_places));
    set_visible(true);
}

// show writes through txt_ without a check, so it must not be called once the parts are cleared.
void arrow::clear() {
    img_ = util::clear_img(img_, false);
    txt_ = util::clear_text(txt_);
}

}  // namespace ui::ranking_survival
