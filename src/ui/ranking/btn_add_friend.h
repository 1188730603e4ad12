#pragma once
// The add-friend button of a ranking row: asks first, then sends a friend
// request to the row's player. A player asked once stays asked for the
// logged-in player's session: the button is disabled on every row that
// shows that player, and only there (rows are reused for other players).
#include <memory>
#include <set>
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

    // The players asked so far by any add-friend button.
    static std::set<std::string>& requested();
    bool did_send() const { return requested().contains(uid_); }

    std::string uid_;
    std::string name_;
    std::shared_ptr<ui::util::gpu::button> btn_;
};

}  // namespace ui::ranking
