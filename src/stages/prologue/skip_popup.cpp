/*
 * Builds the skip question from the screen's atlas and turns its two buttons into one answer per
 * show. init lays out the parts in the panel's own coordinates, then complete_init moves the
 * finished group to its place on the screen. A press first claims the show through act_once, then
 * either raises the skip event for the screen to act on or hides the popup.
 */
#include "stages/prologue/skip_popup.h"

#include "common_lib/font/font_finder.h"
#include "logic/enums.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/util.h"

namespace stages::prologue {

namespace {

using ui::util::gpu::util;
using logic::lang::lang_enum;

using logic::lang::text_of;

std::string body_font() { return common_lib::font::font_finder::getInstance().string_font_gpu(); }

}  // namespace

skip_popup::skip_popup(std::shared_ptr<rt::texture_atlas> in_atlas)
    : popup(true, true), screen_atlas_(std::move(in_atlas)) {}

skip_popup::~skip_popup() = default;

void skip_popup::init() {
    init_group();
    img_bg_ = util::init_img(group_, screen_atlas_, TEXTURE_BG);
    if (!img_bg_) return;
    const double width = img_bg_->width();
    const double height = img_bg_->height();

    img_deco_ = util::init_img(group_, screen_atlas_, TEXTURE_DECO);
    if (img_deco_) {
        // Centres the ribbon across the panel and lifts it by half its height, so it straddles the
        // top edge: a ribbon 80 high sits at y -40 and reaches down to 40. The title takes the
        // ribbon's own box, so without a ribbon there is no title.
        img_deco_->set_position((width - img_deco_->width()) / 2, -img_deco_->height() / 2);
        txt_title_ = util::init_text(group_, img_deco_->x(), img_deco_->y(), img_deco_->width(), img_deco_->height(),
                                     TITLE_SIZE, TITLE_COLOR, body_font(), rt::h_align::center, rt::v_align::center);
        txt_title_->set_text(text_of(lang_enum::TXT_PROLOGUE_SKIP_TITLE));
    }
    txt_desc_ = util::init_text(group_, 0, DESC_Y, width, DESC_HEIGHT, DESC_SIZE, DESC_COLOR, body_font(),
                                rt::h_align::center, rt::v_align::center);
    txt_desc_->set_text(text_of(lang_enum::TXT_PROLOGUE_SKIP_DESC));

    const std::shared_ptr<rt::texture> btn = screen_atlas_->get_texture(TEXTURE_BTN);
    if (btn) {
        // No and Yes share the bottom row, each centred in its half, in the
        // order of every question of the game: No left, Yes right.
        const double y = height - BUTTON_BOTTOM_MARGIN - btn->height();
        // On a panel 600 wide with buttons 200 wide, No lands at 150 - 100 = 50 and Yes at 450 -
        // 100 = 350.
        btn_no_ = make_button(width / 4 - btn->width() / 2, y, lang_enum::TXT_NO, &skip_popup::press_no);
        btn_yes_ = make_button(width * 3 / 4 - btn->width() / 2, y, lang_enum::TXT_YES, &skip_popup::press_yes);
    }
    complete_init();
}

std::shared_ptr<ui::util::gpu::button> skip_popup::make_button(double in_x, double in_y, std::int32_t in_caption,
                                                               void (skip_popup::*in_press)()) {
    auto made = util::init_btn(group_, screen_atlas_, TEXTURE_BTN, "",
                               [this, in_press](rt::event&) { (this->*in_press)(); }, in_x, in_y, true);
    if (!made) return nullptr;
    util::init_text(made, 0, 0, made->width(), made->height(), LABEL_SIZE, LABEL_COLOR, body_font(),
                    rt::h_align::center, rt::v_align::center)
        ->set_text(text_of(in_caption));
    return made;
}

// Places the group by its bottom edge, so a taller panel grows upwards: on a screen 1000 high a
// group 400 high gets its top at 1000 - 170 - 400 = 430.
void skip_popup::complete_init() {
    popup::complete_init();
    if (!group_) return;
    // It stands low on the screen, clear of the story's middle.
    group_->set_y(logic::enums::HEIGHT - BOTTOM_MARGIN - group_height_);
    refresh_tween_pos();
}

void skip_popup::press_yes() {
    // A second tap on Yes in the same show stops here, so the screen is not told to leave twice.
    if (!act_once()) return;
    press(nullptr);
    dispatch_event(EVENT_SKIP);
}

void skip_popup::press_no() {
    if (!act_once()) return;
    press(nullptr);
    hide();
}

bool skip_popup::clear() {
    img_deco_ = util::clear_img(img_deco_);
    txt_title_ = util::clear_text(txt_title_);
    txt_desc_ = util::clear_text(txt_desc_);
    btn_yes_ = util::clear_btn(btn_yes_);
    btn_no_ = util::clear_btn(btn_no_);
    // The textures belong to the screen's atlas, which the screen disposes.
    screen_atlas_.reset();
    return popup::clear();
}

}  // namespace stages::prologue
