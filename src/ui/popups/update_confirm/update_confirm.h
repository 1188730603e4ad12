#pragma once
// The required-update popup: the application is too old for the server.
// Its one button opens the store page on every press and the popup never
// closes; the player can only update or leave through the back key.
#include <memory>

#include "ui/popups/network_error/start_up_popup.h"

namespace ui::popups::update_confirm {

class update_confirm : public network_error::start_up_popup {
public:
    update_confirm();
    ~update_confirm() override;

    const std::shared_ptr<util::gpu::button>& update_button() const { return btn_; }

protected:
    void on_button() override;
};

}  // namespace ui::popups::update_confirm
