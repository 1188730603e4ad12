#pragma once
// The entry to making friends: the player's own id, which others type into
// their search, with a button that shares it, and the panel that opens the
// add-friend popup with the gold a friend request earns. Removed once
// hidden, so each opening shows the current id.
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/friend_request/layer_add_friend.h"
#include "ui/popups/friend_request/layer_wechat.h"
#include "ui/util/gpu/text_button.h"

namespace ui::popups::friend_request {

class friend_request : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/friend_request/";

    friend_request();
    ~friend_request() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool clear() override;

    const std::shared_ptr<layer_wechat>& id_panel() const { return layer_wechat_; }
    const std::shared_ptr<layer_add_friend>& add_panel() const { return layer_add_friend_; }
    const std::shared_ptr<ui::util::gpu::text_button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;

private:
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<layer_wechat> layer_wechat_;
    std::shared_ptr<layer_add_friend> layer_add_friend_;
    std::shared_ptr<ui::util::gpu::text_button> btn_close_;
};

}  // namespace ui::popups::friend_request
