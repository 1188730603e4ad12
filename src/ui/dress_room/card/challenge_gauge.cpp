/*
 * Stacks a background, a fill image and a text, and set_info() turns a value and its target into
 * the fill's ratio and the written pair. The background and the fill are optional; the text is
 * made either way.
 */
#include "ui/dress_room/card/challenge_gauge.h"

#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "ui/util/gpu/util.h"

namespace ui::dress_room::card {

namespace {
using ui::util::gpu::util;
}  // namespace

challenge_gauge::challenge_gauge(const std::shared_ptr<rt::texture>& in_bg, const std::shared_ptr<rt::texture>& in_gauge) {
    set_touchable(false);
    img_bg_ = util::init_img_using_texture(nullptr, in_bg);
    if (img_bg_) add_child(img_bg_);
    if (in_gauge) {
        gauge_ = std::make_shared<rt::gauge_image>(in_gauge);
        // Starts empty until set_info() gives the first values.
        gauge_->set_ratio(0);
        add_child(gauge_);
    }
    // The text covers the whole background, or 140 by 20 when there is none.
    const double width = img_bg_ ? img_bg_->width() : 140;
    const double height = img_bg_ ? img_bg_->height() : 20;
    txt_ = util::init_text(nullptr, 0, 0, width, height, 16, 0xFFFFFF,
                           common_lib::font::font_finder::getInstance().number_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    add_child(txt_);
}

bool challenge_gauge::set_info(std::int64_t in_current, std::int64_t in_full) {
    // The casts avoid integer division, and a target of 0 gives an empty bar instead of a division
    // by zero. 30 of 120 gives 0.25; 150 of 120 gives 1.25, which is cut to 1, and a negative
    // value is raised to 0.
    const double ratio = 0 == in_full ? 0 : static_cast<double>(in_current) / static_cast<double>(in_full);
    if (gauge_) gauge_->set_ratio(ratio < 0 ? 0 : ratio > 1 ? 1 : ratio);
    using logic::game::UserCurrency;
    // The text is not clamped: 150 of 120 still reads as 150/120 over a full bar.
    txt_->set_text(UserCurrency::thousandsSeperate(static_cast<double>(in_current)) + "/" +
                   UserCurrency::thousandsSeperate(static_cast<double>(in_full)));
    return true;
}

bool challenge_gauge::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    gauge_ = util::clear_img(gauge_, false);
    txt_ = util::clear_text(txt_);
    remove_from_parent();
    return true;
}

}  // namespace ui::dress_room::card
