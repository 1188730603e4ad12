/*
 * Shows the score of a run above a label and the best score beside it; the texts are made once and
 * set_info() only fills in the two numbers.
 */
#include "stages/game/result/revival_survival/my_best.h"

#include <cstdint>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::revival_survival {

namespace {
using ui::util::gpu::util;

constexpr std::uint32_t SCORE_COLOR = 0x6B4226, LABEL_COLOR = 0x9A6B3F;
}  // namespace

my_best::my_best() {
    const std::string font = common_lib::font::font_finder::getInstance().string_font_gpu();
    txt_score_ = util::init_text(nullptr, 0, 0, WIDTH, 64, 48, SCORE_COLOR, font, rt::h_align::center, rt::v_align::center);
    // Label and number meet around the middle: the label ends at 260, aligned right, and the
    // number starts at 272, aligned left, so the gap stays 12 for short and long scores alike.
    txt_label_ = util::init_text(nullptr, 0, 70, WIDTH / 2, 36, 24, LABEL_COLOR, font, rt::h_align::right, rt::v_align::center);
    txt_best_ = util::init_text(nullptr, WIDTH / 2 + 12, 70, WIDTH / 2 - 12, 36, 26, SCORE_COLOR, font, rt::h_align::left,
                                rt::v_align::center);
    txt_label_->set_text(logic::lang::text_of(logic::lang::lang_enum::TXT_MY_BEST_SCORE));
    for (const auto& text : {txt_score_, txt_label_, txt_best_}) add_child(text);
}

void my_best::set_info(double in_score, double in_best_score) {
    txt_score_->set_text(logic::game::UserCurrency::thousandsSeperate(in_score));
    txt_best_->set_text(logic::game::UserCurrency::thousandsSeperate(in_best_score));
}

// Drops the texts for good, so set_info() must not be called afterwards.
void my_best::clear() {
    remove_children();
    txt_score_ = txt_label_ = txt_best_ = nullptr;
}

}  // namespace stages::game::result::revival_survival
