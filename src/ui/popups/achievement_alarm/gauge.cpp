/*
 * Draws an achievement's progress as a cropped bar with one text on it and one below. The
 * constructor builds the parts once; set_info then works out the share from the current and target
 * values and writes it to all of them. The pictures may be missing and are tested, while both
 * texts are made in every case.
 */
#include "ui/popups/achievement_alarm/gauge.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"

namespace ui::popups::achievement_alarm {

namespace {
constexpr double BAR_INSET = 4;
constexpr double PERCENT_GAP = 6;
constexpr double PERCENT_HEIGHT = 34;

// Whole units, grouped by thousands.
std::string whole(double in_value) { return logic::game::UserCurrency::thousandsSeperate(std::floor(in_value)); }
}  // namespace

gauge::gauge(const std::shared_ptr<rt::texture_atlas>& in_atlas) {
    set_touchable(false);
    if (in_atlas) {
        if (auto texture = in_atlas->get_texture("gauge_bg")) bg_ = std::make_shared<rt::image>(texture);
        if (auto texture = in_atlas->get_texture("gauge")) {
            bar_ = std::make_shared<rt::gauge_image>(texture);
            bar_->set_position(BAR_INSET, BAR_INSET);
        }
    }
    if (bg_) add_child(bg_);
    if (bar_) add_child(bar_);
    // Both texts take this width and centre within it, so they line up with the bar. Without the
    // background the size is 400 by 34, which puts the percentage at y 40.
    const double width = bg_ ? bg_->width() : 400;
    const double height = bg_ ? bg_->height() : 34;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_progress_ = std::make_shared<rt::text_field>(width, height, "", fonts.title_font_gpu(), 20, 0xFFFFFF);
    txt_progress_->set_h_align(rt::h_align::center);
    txt_progress_->set_v_align(rt::v_align::center);
    txt_progress_->set_touchable(false);
    add_child(txt_progress_);
    txt_percent_ = std::make_shared<rt::text_field>(width, PERCENT_HEIGHT, "", fonts.title_font_gpu(), 24, 0x6B4226);
    txt_percent_->set_h_align(rt::h_align::center);
    txt_percent_->set_v_align(rt::v_align::center);
    txt_percent_->set_y(height + PERCENT_GAP);
    txt_percent_->set_touchable(false);
    add_child(txt_percent_);
}

int gauge::percent_of(double in_current, double in_target) {
    // Written as a negation so that a NaN target is turned away before the division, along with
    // zero and negative ones.
    if (!(0 < in_target)) return 0;
    // Adding 0.5 before the floor rounds a half up: 1 of 8 is 12.5 and gives 13.
    const double percent = std::floor(in_current / in_target * 100 + 0.5);
    // Held to the range while still a double, because casting a value too large for int is
    // undefined; 3 of 2 is 150 and gives 100.
    return static_cast<int>(std::clamp(percent, 0.0, 100.0));
}

bool gauge::set_info(const logic::achievement::achievement_info_data* in_info) {
    if (!in_info) return false;
    const double target = in_info->condition_value();
    const double current = in_info->current_value();
    const double ratio = 0 < target ? std::clamp(current / target, 0.0, 1.0) : 0;
    // The bar takes the unrounded share: 1 of 8 crops it to 0.125 while the text says 13.
    if (bar_) bar_->set_ratio(ratio);
    using logic::lang::lang_format;
    // std::clamp needs an upper bound no lower than the lower one, hence the max for a negative
    // target. A value of 12 against 10 reads as 10 of 10.
    txt_progress_->set_text(lang_format::fill("{0}/{1}", {whole(std::clamp(current, 0.0, std::max(0.0, target))), whole(target)}));
    txt_percent_->set_text(lang_format::fill(
        "{0}% {1}", {std::to_string(percent_of(current, target)), logic::lang::text_of(logic::lang::lang_enum::TXT_COMPLETE)}));
    return true;
}

}  // namespace ui::popups::achievement_alarm
