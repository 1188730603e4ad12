/*
 * Builds a panel with a gold line, four label and value rows and a detail button, then fills in
 * the figures from a finished run's record. Labels are written once in the constructor; set_info()
 * writes only the values, and reset() blanks those again. The row index ties the names, labels_
 * and values_ together, so a change of order has to be made in the constructor, set_info() and the
 * header's getters alike.
 */
#include "stages/game/result/survival/stat.h"

#include <algorithm>
#include <string>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/game/game_end_data.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::game::result::survival {

namespace {
using logic::game::UserCurrency;
using logic::lang::lang_enum;
using ui::util::gpu::util;

constexpr double WIDTH = 290, MARGIN = 18;
// Rows start at 56, 86, 116 and 146, and the button at 56 + 120 + 8 = 184. The gold line ends at
// 14 + 34 = 48, above the first row.
constexpr double GOLD_Y = 14, ROW_Y = 56, ROW_HEIGHT = 30, ICON_SIZE = 34;
constexpr double DETAIL_GAP = 8, DETAIL_WIDTH = 240;
constexpr unsigned TEXT_SIZE = 22, GOLD_SIZE = 28;
constexpr std::uint32_t LABEL_COLOR = 0x6B4226;
constexpr std::uint32_t VALUE_COLOR = 0xC2561B;
}  // namespace

stat::stat(const std::shared_ptr<rt::texture>& in_bg, std::function<void()> in_on_detail) {
    img_bg_ = util::init_img_using_texture(nullptr, in_bg);
    // The background's own width sets the layout; WIDTH stands in when there is no image.
    const double width = img_bg_ ? img_bg_->width() : WIDTH;
    if (img_bg_) add_child(img_bg_);
    // Labels and values share the space inside the margins equally: a width of 290 gives (290 -
    // 36) / 2 = 127 each.
    const double half = (width - 2 * MARGIN) / 2;
    const auto& fonts = common_lib::font::font_finder::getInstance();
    img_gold_ = util::init_img_using_texture(nullptr, util::common_texture("gold"), MARGIN, GOLD_Y);
    if (img_gold_) {
        img_gold_->set_width(ICON_SIZE);
        img_gold_->set_height(ICON_SIZE);
        add_child(img_gold_);
    }
    // The text box is as high as the icon, so the centred figure lines up with it.
    txt_gold_ = util::init_text(nullptr, MARGIN + half, GOLD_Y, half, ICON_SIZE, GOLD_SIZE,
                                VALUE_COLOR, fonts.number_font_gpu(), rt::h_align::right, rt::v_align::center);
    add_child(txt_gold_);
    const std::int32_t names[] = {lang_enum::TXT_COMBO, lang_enum::TXT_MONSTER, lang_enum::TXT_DISTANCE,
                                  lang_enum::TXT_STEP};
    for (int row = 0; row < 4; ++row) {
        const double y = ROW_Y + ROW_HEIGHT * row;
        labels_[row] = util::init_text(nullptr, MARGIN, y, half, ROW_HEIGHT, TEXT_SIZE, LABEL_COLOR,
                                       fonts.title_font_gpu(), rt::h_align::left, rt::v_align::center);
        labels_[row]->set_text(logic::lang::text_of(names[row]));
        values_[row] = util::init_text(nullptr, MARGIN + half, y, half, ROW_HEIGHT, TEXT_SIZE,
                                       VALUE_COLOR, fonts.number_font_gpu(), rt::h_align::right, rt::v_align::center);
        add_child(labels_[row]);
        add_child(values_[row]);
    }
    btn_detail_ = util::init_btn_type3(nullptr, 0, ROW_Y + ROW_HEIGHT * 4 + DETAIL_GAP, logic::lang::text_of(lang_enum::TXT_VIEW_DETAIL),
                                       [on_detail = std::move(in_on_detail)](rt::event&) {
                                           // Calling an empty std::function would throw, so a
                                           // panel made without a callback ignores the press.
                                           if (on_detail) on_detail();
                                       });
    if (btn_detail_) {
        // The shared button is made for wide panels.
        const double full = btn_detail_->width();
        // Only ever shrinks: a 320 wide button gets 0.75 and ends up 240 wide, while a 200 wide
        // one stays at 1.
        const double fit = std::min(1.0, DETAIL_WIDTH / full);
        btn_detail_->set_scale(fit);
        // Centres by the scaled width: in a 290 wide panel a button shrunk to 240 sits at x 25.
        btn_detail_->set_x((width - full * fit) / 2);
        add_child(btn_detail_);
    }
}

bool stat::set_info(const logic::game::game_end_data* in_record) {
    // Without a record nothing is written, so the former figures stay.
    if (!in_record) return false;
    txt_gold_->set_text(UserCurrency::thousandsSeperate(in_record->total_gold()));
    values_[0]->set_text(UserCurrency::thousandsSeperate(in_record->combo_score()));
    values_[1]->set_text(UserCurrency::thousandsSeperate(in_record->tile_score()));
    // Rows, without separators here (the breakdown has them).
    values_[2]->set_text(std::to_string(in_record->dist()) + "m");
    values_[3]->set_text("x " + std::to_string(in_record->survival_level()));
    return true;
}

void stat::reset() {
    // The row labels are left alone, since set_info() would not write them again.
    if (txt_gold_) txt_gold_->set_text("");
    for (const auto& value : values_)
        if (value) value->set_text("");
}

void stat::clear() {
    img_bg_ = util::clear_img(img_bg_, false);
    img_gold_ = util::clear_img(img_gold_, false);
    txt_gold_ = util::clear_text(txt_gold_);
    for (auto& label : labels_) label = util::clear_text(label);
    for (auto& value : values_) value = util::clear_text(value);
    btn_detail_ = util::clear_text_btn(btn_detail_);
}

}  // namespace stages::game::result::survival
