/*
 * Supplies the account form with three input rows, the test that enables its button and the
 * request that sends the change. The rows are made in init_rows(), is_action_enabled() reads them,
 * and on_network_result() goes on to send_adjust_req() only with a connection. Both ways of being
 * offline, a failed check and a refused request, end in the same message.
 */
#include "ui/popups/account_adjust/account_adjust.h"

#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "logic/user/user_data.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::account_adjust {

namespace {
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

constexpr int ROWS = 3;
}  // namespace

account_adjust::account_adjust()
    : account_popup(lang_enum::TXT_ACCOUNT_ADJUST, ROWS, lang_enum::TXT_REPLACE, true,
                    true) {}

account_adjust::~account_adjust() = default;

void account_adjust::init_rows() {
    form_nickname_ = add_form({lang_enum::TXT_NICKNAME, lang_enum::TXT_INPUT_LENGTH2, false});
    form_pw_ = add_form({lang_enum::TXT_PW, lang_enum::TXT_INPUT_LENGTH, true});
    form_pw_confirm_ = add_form({lang_enum::TXT_PW_CONFIRM, lang_enum::TXT_INPUT_LENGTH, true});
}

bool account_adjust::is_action_enabled() const {
    // Before init_rows() and after clear() the forms are null, and the answer is then no.
    if (!form_nickname_ || !form_pw_ || !form_pw_confirm_) return false;
    // The confirmation needs no check of its own: being equal to a proper password makes it proper
    // too.
    return form_pw_->is_proper_input(false, true) && form_pw_confirm_->text() == form_pw_->text() &&
           form_nickname_->is_proper_input(true, false);
}

void account_adjust::on_network_result(bool in_is_connected) {
    if (!in_is_connected) {
        tell_no_network();
        return;
    }
    send_adjust_req();
}

void account_adjust::send_adjust_req() {
    // The callback holds the popup weakly, so a pending request does not keep it alive, and a
    // reply after it is gone does nothing.
    std::weak_ptr<account_adjust> me = self<account_adjust>();
    const bool sent = logic::Session::getInstance().account_adjust_req(
        logic::user::user_data::getInstance().uid(), form_pw_->text(), form_nickname_->text(), [me] {
            if (auto self = me.lock()) self->release_click();
        });
    if (sent) return;
    // Offline the request queue refuses it: say so rather than wait for ever.
    tell_no_network();
}

bool account_adjust::clear() {
    form_nickname_.reset();
    form_pw_.reset();
    form_pw_confirm_.reset();
    return account_popup::clear();
}

}  // namespace ui::popups::account_adjust
