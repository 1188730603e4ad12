/*
 * Builds the score breakdown as a table of label and value rows, then writes the run's figures
 * into it. init_contents lays the rows out from top to bottom through add_line, which also records
 * each row with its figure key in lines_. show keeps the argument and, once the base popup accepts
 * the show, calls fill, which looks the figures up by key and then rewrites the few values that
 * need a form of their own. Rows and figures last until clear, so a later show can fill the same
 * rows again.
 */
#include "ui/popups/survival_result_detail/survival_result_detail.h"

#include <cmath>

#include "common_lib/font/font_finder.h"
#include "logic/game/UserCurrency.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_format.h"
#include "logic/lang/lang_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_result_detail {

namespace {
using logic::game::UserCurrency;
using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::util::gpu::util;

constexpr double WIDTH = 520, MARGIN = 40;
constexpr double TITLE_Y = 22, TITLE_HEIGHT = 50;
constexpr double HEADING_Y = 80;
// Rows advance by LINE_HEIGHT and sections by a further SECTION_GAP: the three gold rows start at
// 124, 154 and 184, the combo heading at 124 + 90 + 10 = 224.
constexpr double FIRST_Y = 124, LINE_HEIGHT = 30, SECTION_GAP = 10;
constexpr double GOLD_ICON = 37;
constexpr unsigned TITLE_SIZE = 34, HEADING_SIZE = 24, LINE_SIZE = 20;
constexpr std::uint32_t TITLE_COLOR = 0x5A3520;
constexpr std::uint32_t HEADING_COLOR = 0x7D1B24;
constexpr std::uint32_t LABEL_COLOR = 0x6B4226;
constexpr std::uint32_t VALUE_COLOR = 0xC2561B;

// Fractions are dropped downwards before the grouping: 1234.9 is handed on as 1234.
std::string with_separators(const rt::payload& in_value) {
    return UserCurrency::thousandsSeperate(std::floor(in_value.as_real(0)));
}
}  // namespace

survival_result_detail::survival_result_detail() : popup(true, true) {}

survival_result_detail::~survival_result_detail() = default;

void survival_result_detail::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<survival_result_detail>(
        popup_enums::POPUP_SURVIVAL_RESULT_DETAIL);
}

void survival_result_detail::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas(ATLAS_FOLDER);
}

// Adds one row at io_y and moves io_y down by a line, so the order of the calls is the order on
// screen. The key ties the value to a figure in fill; a row with an empty key is skipped there,
// and its value has to be set separately.
void survival_result_detail::add_line(const std::string& in_key, const std::string& in_label, bool in_is_heading,
                                      double& io_y) {
    const auto& fonts = common_lib::font::font_finder::getInstance();
    // Each half is (520 - 80) / 2 = 220 wide: values run from x 260 to 480, right-aligned, so
    // their digits end at the right margin.
    const double half = (WIDTH - 2 * MARGIN) / 2;
    const unsigned size = in_is_heading ? HEADING_SIZE : LINE_SIZE;
    line row{in_key, nullptr, nullptr};
    row.label = util::init_text(group_, MARGIN + (in_is_heading ? 0 : 20), io_y, half, LINE_HEIGHT, size,
                                in_is_heading ? HEADING_COLOR : LABEL_COLOR, fonts.title_font_gpu(), rt::h_align::left,
                                rt::v_align::center);
    row.label->set_text(in_label);
    row.value = util::init_text(group_, MARGIN + half, io_y, half, LINE_HEIGHT, size, VALUE_COLOR,
                                fonts.number_font_gpu(), rt::h_align::right, rt::v_align::center);
    lines_.push_back(std::move(row));
    io_y += LINE_HEIGHT;
}

void survival_result_detail::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) util::set_big_scale(img_bg_.get());
    const auto& fonts = common_lib::font::font_finder::getInstance();
    txt_title_ = util::init_text(group_, 0, TITLE_Y, WIDTH, TITLE_HEIGHT, TITLE_SIZE, TITLE_COLOR, fonts.title_font_gpu(),
                                 rt::h_align::center, rt::v_align::center);
    txt_title_->set_text(text_of(lang_enum::TXT_RESULT_LIST));
    txt_heading_ = util::init_text(group_, MARGIN, HEADING_Y, WIDTH - 2 * MARGIN, LINE_HEIGHT, HEADING_SIZE,
                                   HEADING_COLOR, fonts.title_font_gpu(), rt::h_align::center, rt::v_align::center);
    txt_heading_->set_text(text_of(lang_enum::TXT_SCORE));
    double y = FIRST_Y;
    // Shares its y with the first row, whose label is empty, so the icon stands where that
    // heading's words would be.
    img_gold_ = util::init_img_using_texture(group_, util::common_texture("gold"), MARGIN, y);
    if (img_gold_) {
        img_gold_->set_width(GOLD_ICON);
        img_gold_->set_height(GOLD_ICON);
    }
    add_line(KEY_TOTAL_GOLD, "", true, y);
    add_line(KEY_GOLD, text_of(lang_enum::TXT_GET), false, y);
    add_line(KEY_GOLD_BONUS, text_of(lang_enum::TXT_BONUS), false, y);
    y += SECTION_GAP;
    add_line(KEY_COMBO_SCORE, text_of(lang_enum::TXT_COMBO), true, y);
    add_line(KEY_COMBO_MAX, text_of(lang_enum::TXT_MAX_COMBO), false, y);
    y += SECTION_GAP;
    add_line(KEY_TILE_SCORE, text_of(lang_enum::TXT_MONSTER), true, y);
    const auto unit = [](const char* in_count) {
        return logic::lang::lang_format::fill(text_of(lang_enum::TXT_UNIT2), {in_count});
    };
    add_line(KEY_TILE_SCORE_MATCH_3, unit("3"), false, y);
    add_line(KEY_TILE_SCORE_MATCH_4, unit("4"), false, y);
    add_line(KEY_TILE_SCORE_MATCH_5, unit("5"), false, y);
    add_line(KEY_TILE_SCORE_MATCH_3X3, unit("3x3"), false, y);
    y += SECTION_GAP;
    add_line(KEY_DIST_SCORE, text_of(lang_enum::TXT_DISTANCE), true, y);
    add_line(KEY_DIST, text_of(lang_enum::TXT_MOVE_DISTANCE), false, y);
    y += SECTION_GAP;
    add_line(KEY_SURVIVAL_LEVEL, text_of(lang_enum::TXT_STEP), true, y);
    // The level line: its label is fixed, its value names the level.
    add_line("", text_of(lang_enum::TXT_STEP_COMPLETE), false, y);
    // Must directly follow its add_line, while lines_.back() is still this row.
    txt_level_line_ = lines_.back().value;
    y += SECTION_GAP;
    add_line(KEY_TOTAL_SCORE, text_of(lang_enum::TXT_TOTAL_SCORE), true, y);
    add_line(KEY_SCORE_BONUS, "", false, y);
    txt_bonus_ = lines_.back().value;
    // The popup holds the button and the button its handler, so a strong reference here would form
    // a circle that keeps the popup alive.
    std::weak_ptr<survival_result_detail> me = self<survival_result_detail>();
    // The last row ends at y 654, which puts the button at 664.
    btn_confirm_ = util::init_btn_type3(group_, 0, y + SECTION_GAP, text_of(lang_enum::TXT_CONFIRM2), [me](rt::event&) {
        if (auto self = me.lock()) self->on_confirm();
    });
    if (btn_confirm_) {
        btn_confirm_->set_x((WIDTH - btn_confirm_->width()) / 2);
        set_back_button(btn_confirm_->btn());
    }
    complete_init();
}

bool survival_result_detail::show(const rt::payload& in_obj) {
    // The total marks a usable record; without it the earlier figures stay. They are kept before
    // popup::show, so they survive a show that returns false.
    if (in_obj.has(KEY_TOTAL_SCORE)) {
        figures_ = in_obj;
        has_figures_ = true;
    }
    if (!popup::show(in_obj)) return false;
    fill();
    return true;
}

void survival_result_detail::fill() {
    if (!has_figures_) return;
    // This plain pass also writes the distance and the level, so the lines that give those two
    // their own form have to come after it.
    for (const line& row : lines_) {
        if (row.key.empty() || !row.value) continue;
        row.value->set_text(with_separators(figures_[row.key]));
    }
    if (auto dist = value_of(KEY_DIST)) dist->set_text(with_separators(figures_[KEY_DIST]) + "m");
    // A level of 3 gives "x3" in the heading and puts the same 3 into the level line's text; 1 is
    // the fallback passed to the lookup.
    const std::string level = std::to_string(figures_[KEY_SURVIVAL_LEVEL].as_int(1));
    if (auto heading = value_of(KEY_SURVIVAL_LEVEL)) heading->set_text("x" + level);
    if (txt_level_line_)
        txt_level_line_->set_text(logic::lang::lang_format::fill(text_of(lang_enum::TXT_SURVIVAL_GAME_LV), {level}));
    if (txt_bonus_) txt_bonus_->set_text("(+" + with_separators(figures_[KEY_SCORE_BONUS]) + ")");
}

std::shared_ptr<rt::text_field> survival_result_detail::value_of(const std::string& in_key) const {
    for (const line& row : lines_)
        if (row.key == in_key) return row.value;
    return nullptr;
}

void survival_result_detail::on_confirm() { close_by(btn_confirm_); }

bool survival_result_detail::clear() {
    for (line& row : lines_) {
        row.label = util::clear_text(row.label);
        row.value = util::clear_text(row.value);
    }
    lines_.clear();
    // These two are second handles to values already cleared with their rows, so they only need
    // letting go.
    txt_level_line_.reset();
    txt_bonus_.reset();
    txt_title_ = util::clear_text(txt_title_);
    txt_heading_ = util::clear_text(txt_heading_);
    img_gold_ = util::clear_img(img_gold_, false);
    btn_confirm_ = util::clear_text_btn(btn_confirm_);
    figures_ = {};
    // With the flag down, fill leaves the rows untouched until a show brings a new record.
    has_figures_ = false;
    return popup::clear();
}

}  // namespace ui::popups::survival_result_detail
