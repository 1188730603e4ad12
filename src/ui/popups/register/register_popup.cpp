/*
 * Fills the shared account popup with four input forms, then decides from their contents when its
 * button may act. init_rows() makes the forms, is_action_enabled() reads them, and clear() lets
 * them go before the base class clears.
 */
#include "ui/popups/register/register_popup.h"

#include "conf.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::register_ {

namespace {
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

// Matches the four add_form() calls in init_rows(); a row added there needs this count changed
// too.
constexpr int ROWS = 4;
}  // namespace

register_popup::register_popup()
    : account_popup(lang_enum::TXT_ACCOUNT_REGISTER, ROWS, lang_enum::TXT_REGISTER, true,
                    false) {}

register_popup::~register_popup() = default;

void register_popup::init_rows() {
    form_id_ = add_form({lang_enum::TXT_ID, lang_enum::TXT_INPUT_LENGTH, false});
    form_pw_ = add_form({lang_enum::TXT_PW, lang_enum::TXT_INPUT_LENGTH, true});
    form_pw_confirm_ = add_form({lang_enum::TXT_PW_CONFIRM, lang_enum::TXT_INPUT_LENGTH, true});
    form_nickname_ = add_form({lang_enum::TXT_NICKNAME, lang_enum::TXT_INPUT_LENGTH2, false});
}

bool register_popup::is_action_enabled() const {
    // The forms are null before init_rows() and again after clear(), and the action counts as
    // disabled then.
    if (!form_id_ || !form_pw_ || !form_pw_confirm_ || !form_nickname_) return false;
    // The repeated password needs no rule check of its own: once equal to a proper password, it is
    // proper too.
    return form_id_->is_proper_input(false, true) && form_pw_->is_proper_input(false, true) &&
           form_pw_confirm_->text() == form_pw_->text() && form_nickname_->is_proper_input(true, false);
}

void register_popup::on_network_result(bool in_is_connected) {
    if (!in_is_connected) {
        tell_no_network();
        return;
    }
    release_click();
    conf::set_use_server(true);
}

bool register_popup::clear() {
    form_id_.reset();
    form_pw_.reset();
    form_pw_confirm_.reset();
    form_nickname_.reset();
    return account_popup::clear();
}

}  // namespace ui::popups::register_
