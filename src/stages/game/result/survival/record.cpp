/*
 * Lays out three centred text lines and fills them with the total, the bonus share and the top
 * percentage. The constructor makes the fields once; set_info() writes all three and hands the
 * last to set_top_percent(), which can also run alone later. reset() blanks the texts but keeps
 * the fields, while clear() gives the fields up.
 */
#include "stages/game/result/survival/record.h"

#include <cmath>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "stages/game/result/success/stat.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::survival {

namespace {
using ui::util::gpu::util;
constexpr double SCORE_HEIGHT = 70, LINE_HEIGHT = 34;
constexpr unsigned SCORE_SIZE = 58, BONUS_SIZE = 26, RANK_SIZE = 26;
constexpr std::uint32_t SCORE_COLOR = 0xC2561B;
constexpr std::uint32_t BONUS_COLOR = 0x3C8A2E;
constexpr std::uint32_t RANK_COLOR = 0x5A3520;
}  // namespace

record::record() {
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_score_ = util::init_text(nullptr, 0, 0, WIDTH, SCORE_HEIGHT, SCORE_SIZE, SCORE_COLOR, fonts.number_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_bonus_ = util::init_text(nullptr, 0, SCORE_HEIGHT, WIDTH, LINE_HEIGHT, BONUS_SIZE, BONUS_COLOR,
                                 fonts.number_font_gpu(), rt::h_align::center, rt::v_align::center);
    // The lines stack without gaps: total from 0 to 70, bonus from 70 to 104, place from 104 to
    // 138.
    txt_rank_ = util::init_text(nullptr, 0, SCORE_HEIGHT + LINE_HEIGHT, WIDTH, LINE_HEIGHT, RANK_SIZE, RANK_COLOR,
                                fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    for (const auto& text : {txt_score_, txt_bonus_, txt_rank_}) {
        text->set_touchable(false);
        add_child(text);
    }
}

// Writes to the fields unchecked, so it needs them as the constructor left them.
void record::set_info(double in_total, double in_score_add_offset, std::uint32_t in_top_percent) {
    using logic::game::UserCurrency;
    // Only the shown total is rounded down, 1234.9 to 1234; the bonus below is worked out from the
    // unrounded one.
    txt_score_->set_text(UserCurrency::thousandsSeperate(std::floor(in_total)));
    txt_bonus_->set_text(success::stat::bonus_line(success::stat::score_bonus(in_total, in_score_add_offset)));
    set_top_percent(in_top_percent);
}

void record::set_top_percent(std::uint32_t in_top_percent) {
    const std::string rank = logic::lang::text_of(logic::lang::lang_enum::TXT_TOTAL_RANK);
    // 0 stands for no place yet; 12 gives the label followed by "12%".
    txt_rank_->set_text(0 == in_top_percent
                            ? rank + " ??"
                            : logic::lang::lang_format::fill("{0} {1}%", {rank, std::to_string(in_top_percent)}));
}

void record::reset() {
    // The null check lets a reset follow clear(), which overwrites the pointers.
    for (const auto& text : {txt_score_, txt_bonus_, txt_rank_})
        if (text) text->set_text("");
}

void record::clear() {
    txt_score_ = util::clear_text(txt_score_);
    txt_bonus_ = util::clear_text(txt_bonus_);
    txt_rank_ = util::clear_text(txt_rank_);
}

}  // namespace stages::game::result::survival
