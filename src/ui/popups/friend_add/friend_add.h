#pragma once
// Where the player finds other players to befriend: a search by id above,
// and below the recommended players, or the one player found, each with a
// visit to that player's room and a friend request. The native id entry
// shows only once the popup has popped in, and not while a popup opened
// over this one (a room visited from a row, a question, a notice) covers
// it: the entry is drawn over every screen. Removed once hidden, so each
// opening builds it anew and fills the list again.
#include <memory>

#include "runtime/text/text_field.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/friend_add/layer_find.h"
#include "ui/popups/friend_add/layer_list.h"
#include "ui/util/gpu/button.h"

namespace ui::popups::friend_add {

class friend_add : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/friend_add/";

    friend_add();
    ~friend_add() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    const std::shared_ptr<layer_find>& find_panel() const { return layer_find_; }
    const std::shared_ptr<layer_list>& list_panel() const { return layer_list_; }
    const std::shared_ptr<ui::util::gpu::button>& close_button() const { return btn_close_; }

protected:
    void init() override;
    void init_contents() override;
    void complete_init() override;
    void onShow() override;

private:
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<layer_find> layer_find_;
    std::shared_ptr<layer_list> layer_list_;
    std::shared_ptr<ui::util::gpu::button> btn_close_;
};

}  // namespace ui::popups::friend_add
