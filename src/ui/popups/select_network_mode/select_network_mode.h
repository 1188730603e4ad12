#pragma once
// Offers the choice between logging in to an account and starting at once
// offline. The login opens the login popup; the start raises
// "event_start_client_mode", on which the login screen starts in client
// mode. Each button acts once per show, and a tap outside does nothing.
// Once hidden it is removed from the popup manager.
#include <memory>
#include <string>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/util/gpu/button.h"
#include "runtime/display/image.h"

namespace ui::popups::select_network_mode {

class select_network_mode : public popup::gpu::popup {
public:
    // The gap between the two buttons and the middle of the panel.
    static constexpr double BUTTON_GAP = 5;

    select_network_mode();
    ~select_network_mode() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<util::gpu::button>& login_button() const { return btn_login_; }
    const std::shared_ptr<util::gpu::button>& start_button() const { return btn_start_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;

private:
    void on_close();
    void on_login();
    void on_start();

    std::shared_ptr<rt::image> img_deco_;
    std::shared_ptr<rt::text_field> txt_desc_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::button> btn_login_;
    std::shared_ptr<util::gpu::button> btn_start_;
    std::shared_ptr<rt::text_field> txt_login_;
    std::shared_ptr<rt::text_field> txt_start_;
};

}  // namespace ui::popups::select_network_mode
