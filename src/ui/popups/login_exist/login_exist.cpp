/*
 * Turns the shared account popup into a login form by filling in its hooks: the rows, the test for
 * the confirm action and the step after the network check. The two forms stored by init_rows feed
 * both that test and the login request.
 */
#include "ui/popups/login_exist/login_exist.h"

#include "conf.h"
#include "logic/Session.h"
#include "logic/lang/lang_enum.h"
#include "ui/popup/gpu/popup_enums.h"

namespace ui::popups::login_exist {

namespace {
using logic::lang::lang_enum;
using ui::popup::gpu::popup_enums;

constexpr int ROWS = 2;
}  // namespace

login_exist::login_exist()
    : account_popup(lang_enum::TXT_LOGIN2, ROWS, lang_enum::TXT_CONFIRM, true, false) {}

login_exist::~login_exist() = default;

void login_exist::init_rows() {
    form_id_ = add_form({lang_enum::TXT_ID, lang_enum::TXT_INPUT_LENGTH, false});
    form_pw_ = add_form({lang_enum::TXT_PW, lang_enum::TXT_INPUT_LENGTH, true});
}

// False while either form is missing, so the action stays off before init_rows and after clear.
bool login_exist::is_action_enabled() const {
    return form_id_ && form_pw_ && form_id_->is_proper_input(false, true) && form_pw_->is_proper_input(false, true);
}

void login_exist::on_network_result(bool in_is_connected) {
    if (!in_is_connected) {
        // The player stays in the popup and may try again; how the game
        // plays meanwhile is not this popup's to change.
        tell_no_network();
        return;
    }
    // Set before the request goes out, so the login already runs with server use on.
    conf::set_use_server(true);
    send_login_req();
}

void login_exist::send_login_req() {
    std::weak_ptr<login_exist> me = self<login_exist>();
    // The answer's strings are ignored: the popup hides whatever they say, unless it is already
    // gone.
    logic::Session::getInstance().account_login_req(form_id_->text(), form_pw_->text(),
                                                    [me](const std::vector<std::string>&) {
                                                        if (auto self = me.lock()) self->hide();
                                                    });
}

bool login_exist::clear() {
    form_id_.reset();
    form_pw_.reset();
    return account_popup::clear();
}

}  // namespace ui::popups::login_exist
