/*
 * Shows the player's league and grade as two label and value pairs on one strip. The constructor
 * places the four fields and writes the two fixed labels; the values are written only by
 * refresh(), which reads the survival records. refresh() uses the value fields without a check, so
 * it belongs before clear(), and the guide that owns this panel drops its pointer when clearing.
 */
#include "ui/popups/survival_ready/grade_guide/top.h"

#include "common_lib/font/font_finder.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/survival/league/league_info_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/survival/survival_my_info.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::grade_guide {

namespace {
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::util::gpu::util;
constexpr double BG_SCALE = 2;
constexpr double DEFAULT_WIDTH = 560;
constexpr double DEFAULT_HEIGHT = 52;
constexpr double TITLE_WIDTH = 120;
constexpr double VALUE_WIDTH = 150;
constexpr std::uint32_t TITLE_COLOR = 0xFFF3C4;
constexpr std::uint32_t VALUE_COLOR = 0xFFFFFF;
}  // namespace

top::top(const std::shared_ptr<rt::texture>& in_texture) {
    img_bg_ = util::init_img_using_texture(nullptr, in_texture);
    if (img_bg_) {
        img_bg_->set_scale(BG_SCALE);
        add_child(img_bg_);
    }
    const double width = img_bg_ ? img_bg_->width() : DEFAULT_WIDTH;
    const double height = img_bg_ ? img_bg_->height() : DEFAULT_HEIGHT;
    const std::string font = common_lib::font::font_finder::getInstance().title_font_gpu();
    // Makes a field, adds it as a child and returns it for the member to keep. Each one spans the
    // strip's full height, so labels and values share one centre line. It captures locals by
    // reference and is for use inside the constructor only.
    auto field = [&](double in_x, double in_width, std::uint32_t in_color, rt::h_align in_align) {
        auto text = util::init_text(nullptr, in_x, 0, in_width, height, TEXT_SIZE, in_color, font, in_align,
                                    rt::v_align::center);
        add_child(text);
        return text;
    };
    // Two pairs, one in each half: the label right-aligned against its value.
    const double half = width / 2;
    // With the fallback width of 560, half is 280: the label runs from 10 to 130 and its value
    // from 138 to 280.
    txt_league_title_ = field(half - TITLE_WIDTH - VALUE_WIDTH, TITLE_WIDTH, TITLE_COLOR, rt::h_align::right);
    txt_league_title_->set_text(text_of(lang_enum::TXT_SURVIVAL_MY_LEAGUE));
    // The 8 is the gap between label and value. It is also taken off the width, so the value still
    // ends exactly at the half.
    txt_league_ = field(half - VALUE_WIDTH + 8, VALUE_WIDTH - 8, VALUE_COLOR, rt::h_align::left);
    // The same layout measured from the right edge: at 560 the label runs from 290 to 410 and the
    // value from 418 to 560.
    txt_grade_title_ = field(width - TITLE_WIDTH - VALUE_WIDTH, TITLE_WIDTH, TITLE_COLOR, rt::h_align::right);
    txt_grade_title_->set_text(text_of(lang_enum::TXT_SURVIVAL_MY_GRADE));
    txt_grade_ = field(width - VALUE_WIDTH + 8, VALUE_WIDTH - 8, VALUE_COLOR, rt::h_align::left);
    set_touchable(false);
}

bool top::refresh() {
    const auto& mine = logic::survival::survival_my_info::getInstance();
    txt_league_->set_text(logic::survival::league::league_info_manager::getInstance().get_name(mine.league()));
    // The same calculation as on the lobby's plate, so both show the same number when refreshed
    // from the same records. Only the result 0 is worded differently there.
    const std::uint32_t percent = logic::survival::survival_manager::calc_percent(mine.total_rank(), mine.total_user());
    txt_grade_->set_text(0 == percent ? "??"
                                      : logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_RANK_PERCENT),
                                                                       {std::to_string(percent)}));
    return true;
}

void top::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    txt_league_title_ = util::clear_text(txt_league_title_);
    txt_league_ = util::clear_text(txt_league_);
    txt_grade_title_ = util::clear_text(txt_grade_title_);
    txt_grade_ = util::clear_text(txt_grade_);
}

}  // namespace ui::popups::survival_ready::grade_guide
