/*
 * Draws progress as a cropped bar with the two numbers as text on top. The constructor adds
 * background, bar and text in that order, which keeps the text in front, and set_info then updates
 * the bar and text without rebuilding them. If the bar's texture is absent, the numbers still
 * show.
 */
#include "ui/popups/achievement/gauge.h"

#include <algorithm>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_format.h"

namespace ui::popups::achievement {

namespace {
constexpr double BAR_INSET = 3;
}  // namespace

gauge::gauge(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    if (in_atlas) {
        if (auto texture = in_atlas->get_texture("achieve/gauge_bg")) {
            bg_ = std::make_shared<rt::image>(texture);
            add_child(bg_);
        }
        if (auto texture = in_atlas->get_texture("achieve/gauge")) {
            bar_ = std::make_shared<rt::gauge_image>(texture);
            bar_->set_position(BAR_INSET, BAR_INSET);
            add_child(bar_);
        }
    }
    // The text takes the background's size so that it is centred on it; 150 x 26 stands in when
    // there is no background.
    const double width = bg_ ? bg_->width() : 150;
    const double height = bg_ ? bg_->height() : 26;
    txt_ = std::make_shared<rt::text_field>(width, height, "", common_lib::font::font_finder::getInstance().title_font_gpu(),
                                            18, 0xFFFFFF);
    txt_->set_h_align(rt::h_align::center);
    txt_->set_v_align(rt::v_align::center);
    txt_->set_touchable(false);
    add_child(txt_);
}

bool gauge::set_info(std::int64_t in_current, std::int64_t in_target) {
    // A target of 0 gives an empty bar instead of a division by zero. 30 of 120 gives 0.25; 150 of
    // 120 is held to 1, though the text still reads 150/120.
    const double ratio = 0 < in_target ? std::clamp(static_cast<double>(in_current) / static_cast<double>(in_target), 0.0, 1.0) : 0;
    if (bar_) bar_->set_ratio(ratio);
    txt_->set_text(logic::lang::lang_format::fill(
        "{0}/{1}", {logic::game::UserCurrency::thousandsSeperate(static_cast<double>(in_current)),
                    logic::game::UserCurrency::thousandsSeperate(static_cast<double>(in_target))}));
    return true;
}

}  // namespace ui::popups::achievement
