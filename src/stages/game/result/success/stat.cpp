/*
 * Lays out a score row and a gold row and works out how much of each total was bonus. The totals
 * already contain the bonus, so score_bonus and vip_gold_bonus reckon it backwards, and bonus_line
 * turns the amount into text. The constructor creates the fields, set_info fills them from a
 * record, reset blanks them for reuse and clear releases them. The bonus helpers use no panel
 * state, which lets the share card call them without a panel.
 */
#include "stages/game/result/success/stat.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_end_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "logic/shop/package_enum.h"
#include "logic/shop/package_info/package_info_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::success {

namespace {
using common_lib::image::image_manager;
using logic::game::UserCurrency;
using ui::util::gpu::util;

constexpr double MARGIN = 24;
constexpr double ROW_HEIGHT = 44;
constexpr double SCORE_Y = 14;
constexpr double GOLD_Y = 70;
constexpr double ICON_SIZE = 48;
constexpr std::uint32_t TITLE_COLOR = 0xFFE7BF;
constexpr std::uint32_t NUMBER_COLOR = 0xFFFFFF;
constexpr std::uint32_t BONUS_COLOR = 0xFFE066;

// Halves go up.
double nearest(double in_value) { return std::floor(in_value + 0.5); }

}  // namespace

stat::stat(const std::shared_ptr<rt::texture>& in_bg) {
    if (in_bg) {
        // Stored at half size.
        img_bg_ = util::init_img_using_texture(nullptr, in_bg);
        util::set_big_scale(img_bg_.get());
        add_child(img_bg_);
    }
    const double width = img_bg_ ? img_bg_->width() : 480;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    auto text = [&](double in_x, double in_y, double in_width, double in_size, std::uint32_t in_color,
                    const std::string& in_font, rt::h_align in_align) {
        auto field = util::init_text(nullptr, in_x, in_y, in_width, ROW_HEIGHT, in_size, in_color, in_font, in_align,
                                     rt::v_align::center);
        add_child(field);
        return field;
    };
    // With the fallback width of 480, number_x is 84 and half is 186. The totals then span 114 to
    // 300, right-aligned, and the bonuses 310 to 456, which ends exactly one margin from the edge.
    const double number_x = MARGIN + ICON_SIZE + 12;
    const double half = (width - number_x - MARGIN) / 2;
    // Ends at 112, just short of the score field at 114.
    txt_score_title_ = text(MARGIN, SCORE_Y, ICON_SIZE + 40, 26, TITLE_COLOR, fonts.string_font_gpu(), rt::h_align::left);
    txt_score_title_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_SCORE));
    txt_score_ = text(number_x + 30, SCORE_Y, half, 34, NUMBER_COLOR, fonts.number_font_gpu(), rt::h_align::right);
    txt_score_bonus_ = text(number_x + 40 + half, SCORE_Y, half - 40, 26, BONUS_COLOR, fonts.number_font_gpu(),
                            rt::h_align::left);
    if (auto gold = image_manager::getInstance().get_texture_from_atlas(image_manager::TEXTURE_ATLAS_COMMON, "gold")) {
        // The icon is 4 taller than the row, so it starts 2 above it, at 68, to stay centred.
        img_gold_ = util::init_img_using_texture(nullptr, gold, MARGIN, GOLD_Y + (ROW_HEIGHT - ICON_SIZE) / 2);
        add_child(img_gold_);
    }
    txt_gold_ = text(number_x + 30, GOLD_Y, half, 34, NUMBER_COLOR, fonts.number_font_gpu(), rt::h_align::right);
    txt_gold_bonus_ = text(number_x + 40 + half, GOLD_Y, half - 40, 26, BONUS_COLOR, fonts.number_font_gpu(),
                           rt::h_align::left);
}

// The offset is a fraction added on top of the base score, and must not be -1. A total of 1200
// with 0.2 gives a base of 1000 and a bonus of 200; 1000 with 0.15 gives a base of 869.57, rounded
// to 870, and a bonus of 130. An offset of 0 gives no bonus for a whole total.
double stat::score_bonus(double in_total_score, double in_score_add_offset) {
    const double base = nearest(in_total_score / (1 + in_score_add_offset));
    return nearest(in_total_score - base);
}

std::string stat::bonus_line(double in_bonus) {
    // Zero or less gives an empty text, so no "added 0" line appears.
    if (in_bonus <= 0) return "";
    return logic::lang::lang_format::fill(logic::lang::text_of(logic::lang::lang_enum::TXT_BONUS_ADDED),
                                          {UserCurrency::thousandsSeperate(in_bonus)});
}

double stat::vip_gold_bonus(double in_total_gold) {
    // The share without the bonus, as the figure has always been reckoned.
    constexpr double WITHOUT_BONUS = 0.9523809523809523;
    // The factor is 1 / 1.05, so a total of 1050 holds 1000 plus a bonus of 50. Small totals can
    // round away: 10 gives 0.48, hence 0 and a blank line.
    return nearest(in_total_gold - in_total_gold * WITHOUT_BONUS);
}

bool stat::set_info(const logic::game::game_end_data* in_record) {
    // Without a record the texts keep whatever they showed before.
    if (!in_record) return false;
    const double score = in_record->total_score();
    const double gold = in_record->total_gold();
    txt_score_->set_text(UserCurrency::thousandsSeperate(score));
    txt_gold_->set_text(UserCurrency::thousandsSeperate(gold));
    txt_score_bonus_->set_text(bonus_line(score_bonus(score, in_record->score_add_offset())));
    // The VIP package's 5 %, reckoned back from the total, once it was bought.
    const bool vip =
        0 < logic::shop::package_info::package_info_manager::getInstance().purchase_count(logic::shop::package_enum::TYPE_VIP);
    // Text and visibility are both set on each call, so a reused panel carries nothing over from
    // the last record.
    txt_gold_bonus_->set_text(vip ? bonus_line(vip_gold_bonus(gold)) : "");
    txt_gold_bonus_->set_visible(vip);
    return true;
}

void stat::reset() {
    // The score title is left out because it does not depend on a record. The null check lets
    // reset run after clear as well.
    for (const auto* field : {&txt_score_, &txt_score_bonus_, &txt_gold_, &txt_gold_bonus_})
        if (*field) (*field)->set_text("");
}

bool stat::clear() {
    for (auto* img : {&img_bg_, &img_gold_}) *img = util::clear_img(*img, false);
    // Each field takes the helper's return value, so no old pointer is kept. set_info uses the
    // fields unchecked and must not be given a record after this.
    for (auto* txt : {&txt_score_title_, &txt_score_, &txt_score_bonus_, &txt_gold_, &txt_gold_bonus_})
        *txt = util::clear_text(*txt);
    return true;
}

}  // namespace stages::game::result::success
