#pragma once
// The welcome page's bubble for a player who is not logged in: the same
// bubble, a shorter text and under it the button that opens the login with
// an existing account over the lobby.
#include <memory>
#include <string>

#include "ui/popups/survival_ready/welcome/talkbox.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::survival_ready::welcome {

class talkbox_login : public talkbox {
public:
    static constexpr double BUTTON_TEXT_SIZE = 26;

    talkbox_login(const std::shared_ptr<rt::texture>& in_bubble, const std::shared_ptr<rt::texture>& in_pointer,
                  const std::shared_ptr<rt::texture>& in_button, const std::string& in_text);

    void clear();

    const std::shared_ptr<rt::text_field>& login_text() const { return txt_login_; }
    const std::shared_ptr<ui::util::gpu::text_button>& login_button() const { return btn_login_; }

private:
    std::shared_ptr<rt::text_field> txt_login_;
    std::shared_ptr<ui::util::gpu::text_button> btn_login_;
};

}  // namespace ui::popups::survival_ready::welcome
