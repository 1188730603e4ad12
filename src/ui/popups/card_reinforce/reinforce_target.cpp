/*
 * Draws a small tag whose text and colour come from a callback, asked anew at each show of target
 * 1 or 2. init builds the stretched background and the text and leaves the tag hidden; show then
 * fills and reveals it, or hides it for other values.
 */
#include "ui/popups/card_reinforce/reinforce_target.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::card_reinforce {

namespace {
using gpu_util = ui::util::gpu::util;
// Border kept unstretched on each side: of the 128 by 47 tag, only the middle 88 by 19 (128 - 40,
// 47 - 28) stretches.
constexpr double GRID_X = 20, GRID_Y = 14;
}  // namespace

reinforce_target::label reinforce_target::reinforce_label(std::uint32_t in_target) {
    using logic::lang::lang_enum;
    // Every value but 1 gets the second label; show passes only 1 or 2.
    if (1 == in_target) return {logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_SRC), TXT_COLOR_SRC};
    return {logic::lang::text_of(lang_enum::TXT_CARD_REINFORCE_DST), TXT_COLOR_DST};
}

reinforce_target::reinforce_target(label_fn in_label) : label_(std::move(in_label)) {}

void reinforce_target::init(const std::shared_ptr<rt::texture>& in_layer) {
    auto me = self<rt::container>();
    // The grid's edges lie in the texture: its rounded ends stay whole.
    if (in_layer)
        img_bg_ = gpu_util::init_scale9_img(me, in_layer, 0, 0, WIDTH, HEIGHT, GRID_X, GRID_Y,
                                            in_layer->width() - GRID_X, in_layer->height() - GRID_Y);
    txt_ = gpu_util::init_text(me, 0, 0, WIDTH, HEIGHT, 20, TXT_COLOR_DST,
                               common_lib::font::font_finder::getInstance().title_font_gpu(), rt::h_align::center,
                               rt::v_align::center);
    set_touchable(false);
    hide();
}

void reinforce_target::show(std::int32_t in_target) {
    // The range is checked while the value is still signed, so a -1 hides the tag and never
    // reaches the cast to unsigned. A missing callback, as after clear, hides it too.
    if ((1 != in_target && 2 != in_target) || !label_) {
        hide();
        return;
    }
    const label shown = label_(static_cast<std::uint32_t>(in_target));
    if (txt_) {
        txt_->set_text(shown.text);
        txt_->set_color(shown.color);
    }
    set_visible(true);
}

void reinforce_target::clear() {
    label_ = nullptr;
    img_bg_ = gpu_util::clear_scale9_img(img_bg_);
    txt_ = gpu_util::clear_text(txt_);
}

}  // namespace ui::popups::card_reinforce
