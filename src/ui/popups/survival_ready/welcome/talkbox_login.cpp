/*
 * Lays out a bubble with a text above a login button. It starts from the base's empty constructor
 * and calls the shared building steps itself, so the base's own full-height text is never made. A
 * press on the button plays the sound and opens the login popup through the popup manager.
 */
#include "ui/popups/survival_ready/welcome/talkbox_login.h"

#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::survival_ready::welcome {

namespace {
using ui::util::gpu::util;

// The text takes the bubble's upper part, the button stands under it.
constexpr double TEXT_SHARE = 0.58;
constexpr double BUTTON_BOTTOM_MARGIN = 22;
constexpr std::uint32_t BUTTON_TEXT_COLOR = 0xFFFFFF;
}  // namespace

talkbox_login::talkbox_login(const std::shared_ptr<rt::texture>& in_bubble, const std::shared_ptr<rt::texture>& in_pointer,
                             const std::shared_ptr<rt::texture>& in_button, const std::string& in_text) {
    init_bubble(in_bubble, in_pointer);
    txt_login_ = make_text(0, bubble_height() * TEXT_SHARE, in_text);
    // Without a button texture the bubble shows its text alone and login_button() stays null.
    if (!in_button) return;
    // The button is placed from the bubble's lower edge. In a bubble 200 high a button of 50
    // starts at 200 - 22 - 50 = 128, while the text box ends at 104.
    btn_login_ = util::init_text_btn(
        nullptr, in_button,
        [](rt::event&) {
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON);
            ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_LOGIN_EXIST);
        },
        logic::lang::text_of(logic::lang::lang_enum::TXT_CONNECT), (bubble_width() - in_button->width()) / 2,
        bubble_height() - BUTTON_BOTTOM_MARGIN - in_button->height(), 0, 0, in_button->width(), in_button->height(),
        BUTTON_TEXT_SIZE, BUTTON_TEXT_COLOR);
    btn_login_->set_v_align(rt::v_align::center);
    add_child(btn_login_);
}

void talkbox_login::clear() {
    txt_login_ = util::clear_text(txt_login_);
    btn_login_ = util::clear_text_btn(btn_login_);
    // The base still holds the bubble and pointer made by init_bubble(), so its clear() has to run
    // too.
    talkbox::clear();
}

}  // namespace ui::popups::survival_ready::welcome
