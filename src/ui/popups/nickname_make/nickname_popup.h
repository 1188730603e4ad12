#pragma once
// What the two nickname popups share on top of the account popups' look:
// one name field without a title, centred in the panel, and a confirm
// button that is enabled while the field holds a character. A confirm
// checks the network and sends the name through the session; the popup
// then waits for the session's "nickname changed" event.
//
// One name is in flight at a time: from a confirm until its outcome is
// known (no connection, a refusal the session shows, the change) the
// confirm does nothing, and the popup heeds only the network answer and
// the change it is waiting for, since every listener hears every one. A
// name in flight does not keep the player from closing the popup: the
// session takes it whenever the answer comes.
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/events/event_dispatcher.h"
#include "ui/popups/register/account_popup.h"
#include "ui/popups/register/input_form.h"
#include "ui/util/scale9_btn.h"

namespace ui::popups::nickname_make {

class nickname_popup : public register_::account_popup {
public:
    ~nickname_popup() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<register_::input_form>& form() const { return form_nickname_; }
    const std::shared_ptr<util::scale9_btn>& confirm_button() const { return action_button(); }

protected:
    explicit nickname_popup(std::int32_t in_caption_id);

    void init_rows() override;
    bool is_action_enabled() const override;
    void on_network_result(bool in_is_connected) override;
    bool is_close_held_while_busy() const override { return false; }

    // The session has taken the name; the guards are free again.
    virtual void on_complete() = 0;

    std::shared_ptr<register_::input_form> form_nickname_;

private:
    void listen();
    void on_nickname_change_complete();
    // Shows the error message; the player may try again once it is read.
    void refuse(const std::string& in_text);

    bool awaits_answer_ = false;
    rt::subscription complete_listener_;
    rt::subscription message_hide_listener_;
};

}  // namespace ui::popups::nickname_make
