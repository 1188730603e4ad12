#pragma once
// Logs in with an existing account: an id and a password of 4 to 12 ASCII
// characters each. After the network check (a network turns server use
// on, even after an offline start) the login goes to the server; the popup
// closes on the answer, and the session takes the account or tells the
// player it failed.
#include <memory>

#include "ui/popups/register/account_popup.h"

namespace ui::popups::login_exist {

class login_exist : public register_::account_popup {
public:
    login_exist();
    ~login_exist() override;

    bool set_confirm_enabled(bool in_enabled) { return set_action_enabled(in_enabled); }
    const std::shared_ptr<register_::input_form>& id() const { return form_id_; }
    const std::shared_ptr<register_::input_form>& password() const { return form_pw_; }

    bool clear() override;

protected:
    void init_rows() override;
    bool is_action_enabled() const override;
    void on_network_result(bool in_is_connected) override;

private:
    void send_login_req();

    std::shared_ptr<register_::input_form> form_id_;
    std::shared_ptr<register_::input_form> form_pw_;
};

}  // namespace ui::popups::login_exist
