#pragma once
// The add-friend button of a ranking row: asks first, then sends a friend
// request to the row's player. Once a request went, the button stays
// disabled for as long as it exists, whichever row it shows later.
#include <memory>
#include <string>

#include "runtime/display/container.h"
#include "ui/util/gpu/button.h"

namespace ui::ranking {

class btn_add_friend : public rt::container {
public:
    static constexpr const char* TEXTURE = "social/add_friend";

    btn_add_friend();

    void refresh(const std::string& in_uid, const std::string& in_name);
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void clear();
    void set_enabled(bool in_enabled);
    bool enabled() const { return btn_ && btn_->enabled(); }
    const std::string& uid() const { return uid_; }
    const std::shared_ptr<ui::util::gpu::button>& button() const { return btn_; }
    void onClick();

private:
    void send_request();

    std::string uid_;
    std::string name_;
    bool did_send_ = false;
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace ui::ranking
