#pragma once
// The account registration form: an id and a password of 4 to 12 ASCII
// characters, the password again and a nickname. Its button checks the
// network (a network turns server use on); registering itself is not
// offered by the game server, so nothing is sent.
#include <memory>

#include "ui/popups/register/account_popup.h"

namespace ui::popups::register_ {

class register_popup : public account_popup {
public:
    register_popup();
    ~register_popup() override;

    bool set_register_enabled(bool in_enabled) { return set_action_enabled(in_enabled); }
    const std::shared_ptr<input_form>& id() const { return form_id_; }
    const std::shared_ptr<input_form>& password() const { return form_pw_; }
    const std::shared_ptr<input_form>& password_confirm() const { return form_pw_confirm_; }
    const std::shared_ptr<input_form>& nickname() const { return form_nickname_; }

    bool clear() override;

protected:
    void init_rows() override;
    bool is_action_enabled() const override;
    void on_network_result(bool in_is_connected) override;
    bool close_has_press_tween() const override { return true; }

private:
    std::shared_ptr<input_form> form_id_;
    std::shared_ptr<input_form> form_pw_;
    std::shared_ptr<input_form> form_pw_confirm_;
    std::shared_ptr<input_form> form_nickname_;
};

}  // namespace ui::popups::register_
