#pragma once
// The heart button of a ranking row. On a friend's row it gives a heart
// once the 24-hour wait since the last one is over (until then it shows
// the hours and minutes left, also as soon as the server took the heart
// just given); on the player's own row it switches whether the player
// accepts hearts, showing ON or OFF; any other row shows it disabled.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/util/gpu/button.h"

namespace ui::ranking {

class btn_heart : public rt::container {
public:
    static constexpr const char* TEXTURE_BTN = "social/btn";
    static constexpr const char* TEXTURE_HEART = "social/heart";
    static constexpr const char* TEXTURE_ARROW = "social/arrow";
    static constexpr const char* TEXTURE_DISABLE = "social/btn_disable";

    btn_heart();

    void refresh(const std::string& in_uid);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();
    void onClick();

    const std::string& uid() const { return uid_; }
    bool enabled() const { return btn_ && btn_->enabled(); }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    const std::shared_ptr<rt::image>& heart() const { return img_heart_; }
    const std::shared_ptr<rt::image>& arrow() const { return img_arrow_; }
    const std::shared_ptr<rt::image>& disabled_image() const { return img_disable_; }
    const std::shared_ptr<rt::text_field>& text() const { return txt_; }

private:
    void show_ready();
    void show_disabled();
    void show_own();
    void set_accept_hearts(bool in_on);
    void send_heart();

    std::string uid_;
    std::string friend_name_;
    std::shared_ptr<ui::util::gpu::button> btn_;
    std::shared_ptr<rt::image> img_heart_;
    std::shared_ptr<rt::image> img_arrow_;
    std::shared_ptr<rt::image> img_disable_;
    std::shared_ptr<rt::text_field> txt_;
    rt::subscription given_sub_;
};

}  // namespace ui::ranking
