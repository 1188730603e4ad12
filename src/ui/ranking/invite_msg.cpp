/*
 * Shows a text, with or without a button beside it, where the ranking has no cards to show. Both
 * public show calls end in show_text, which chooses the wording, the button's visibility and the
 * text's width together. A click on the button opens the friend request popup.
 */
#include "ui/ranking/invite_msg.h"

#include "common_lib/font/font_finder.h"
#include "common_lib/image/image_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/tween/tween_button_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::ranking {

namespace {
using ui::util::gpu::util;
// The text ends at 120 + 420 = 540, which leaves 20 units before the button at 560.
constexpr double TEXT_X = 120, TEXT_Y = 60, TEXT_W = 420, TEXT_H = 110, TEXT_SIZE = 28;
constexpr double BTN_X = 560, BTN_Y = 76;
constexpr std::uint32_t TEXT_COLOR = 0xFFF4D6;
}  // namespace

invite_msg::invite_msg() {
    txt_ = util::init_text(nullptr, TEXT_X, TEXT_Y, TEXT_W, TEXT_H, TEXT_SIZE, TEXT_COLOR,
                           common_lib::font::font_finder::getInstance().string_font_gpu(), rt::h_align::center,
                           rt::v_align::center);
    if (txt_) {
        txt_->set_touchable(false);
        add_child(txt_);
    }
    btn_ = util::init_btn_using_texture(
        nullptr, common_lib::image::image_manager::getInstance().get_texture_from_atlas(BTN_ATLAS, BTN_TEXTURE), nullptr,
        [this](rt::event&) { onClick(); }, BTN_X, BTN_Y);
    if (btn_) add_child(btn_);
}

// The button adds friends: it stands only while there are none, and the
// text takes its place too when it goes.
void invite_msg::show_text(bool in_no_friends) {
    using logic::lang::lang_enum;
    if (btn_) btn_->set_visible(in_no_friends);
    if (txt_) {
        txt_->set_text(logic::lang::text_of(in_no_friends ? lang_enum::TXT_INVITE_DESC : lang_enum::TXT_RANKING_NO_SCORE));
        // Without friends the text keeps its 420 units beside the button. Otherwise it runs to the
        // hidden button's right edge: for a button 100 wide, 560 + 100 - 120 = 540. If the button
        // was never made, the width stays 420.
        txt_->set_width(in_no_friends || !btn_ ? TEXT_W : btn_->x() + btn_->width() - TEXT_X);
    }
    set_visible(true);
}

void invite_msg::clear() {
    txt_ = util::clear_text(txt_);
    btn_ = util::clear_btn(btn_);
}

void invite_msg::onClick() {
    sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
    // onClick can be called from outside, even after clear(), so the button's animation is skipped
    // when there is none; the popup opens either way.
    if (btn_) ui::tween::tween_button_manager::getInstance().add(btn_);
    ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_FRIEND_REQUEST);
}

}  // namespace ui::ranking
