#pragma once
// Changes the account's nickname and password: a nickname, a password of
// 4 to 12 ASCII characters and its confirmation. After the network check
// the change goes to the server; the session hides this popup on success
// and tells the player when the nickname is taken, leaving the fields for
// another try.
#include <memory>

#include "ui/popups/register/account_popup.h"

namespace ui::popups::account_adjust {

class account_adjust : public register_::account_popup {
public:
    account_adjust();
    ~account_adjust() override;

    bool set_adjust_enabled(bool in_enabled) { return set_action_enabled(in_enabled); }
    const std::shared_ptr<register_::input_form>& nickname() const { return form_nickname_; }
    const std::shared_ptr<register_::input_form>& password() const { return form_pw_; }
    const std::shared_ptr<register_::input_form>& password_confirm() const { return form_pw_confirm_; }

    bool clear() override;

protected:
    void init_rows() override;
    bool is_action_enabled() const override;
    void on_network_result(bool in_is_connected) override;
    bool close_has_press_tween() const override { return true; }

private:
    void send_adjust_req();

    std::shared_ptr<register_::input_form> form_nickname_;
    std::shared_ptr<register_::input_form> form_pw_;
    std::shared_ptr<register_::input_form> form_pw_confirm_;
};

}  // namespace ui::popups::account_adjust
