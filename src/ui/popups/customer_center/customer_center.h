#pragma once
// Lets the player write to the game's operators: the customer-service
// contacts and a multi-line entry whose text goes to the game server, also
// in client mode, once the network is there. The confirm and the close
// button share one guard, so a message is sent once and the popup cannot
// be closed while it is on its way. The entry steps aside while a popup
// opened over this one covers it. Removed once hidden, so the
// next opening starts with an empty entry.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "runtime/text/text_input.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/register/own_network_check.h"
#include "ui/popups/register/text_input_cover.h"
#include "ui/util/gpu/button.h"
#include "ui/util/gpu/text_button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::customer_center {

class customer_center : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/customer_center/";
    static constexpr const char* TITLE = "玩家反馈";
    static constexpr const char* THANKS = "谢谢你的反馈, 我们将尽快处理";
    static constexpr int MESSAGE_LINES = 5;

    customer_center();
    ~customer_center() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<rt::text_input>& message() const { return txt_write_; }
    const std::shared_ptr<util::scale9_image>& top_panel() const { return img_layer_top_; }
    const std::shared_ptr<util::gpu::text_button>& confirm_button() const { return btn_confirm_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::array<std::shared_ptr<rt::text_field>, 4>& help_lines() const { return txt_help_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;
    void onShow() override;

private:
    void init_confirm_button(double in_width);
    void init_text_write();
    void on_top_panel_touch(rt::event& in_event);
    void on_close();
    void on_confirm();
    void on_network_result(bool in_is_connected);
    void send_message(const std::string& in_text);
    void on_answer();

    std::shared_ptr<util::scale9_image> img_layer_;
    std::shared_ptr<util::scale9_image> img_layer_top_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::array<std::shared_ptr<rt::text_field>, 4> txt_help_;
    std::shared_ptr<rt::text_input> txt_write_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<util::gpu::text_button> btn_confirm_;
    std::unique_ptr<register_::text_input_cover> cover_;
    register_::own_network_check network_;
    rt::subscription top_touch_listener_;
};

}  // namespace ui::popups::customer_center
