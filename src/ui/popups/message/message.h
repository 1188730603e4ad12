#pragma once
// The message box (popup 35): the player's messages in a heart tab and an
// item tab, the friend requests waiting in a third. Each message row has a
// take button, each request row accept and deny. The "new" badges compare
// a tab's messages with the count it held when last shown. Each opening
// reads the box from the server again, the heart tab lit until the box's
// messages choose the tab. Follows the box and the request list through
// their events while shown, hides the world map's scene objects meanwhile,
// and is removed once hidden.
#include <array>
#include <memory>
#include <vector>

#include "runtime/display/image.h"
#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/decorator/fling_hold.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/message/message_list.h"
#include "ui/popups/message/tab_btn.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::message {

class message : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/message/";
    static constexpr int TAB_HEART = 0;
    static constexpr int TAB_ITEM = 1;
    static constexpr int TAB_FRIEND_REQUEST = 2;
    static constexpr int TAB_COUNT = 3;
    static constexpr double LIST_WIDTH = 501;
    static constexpr double LIST_HEIGHT = 546;

    message();
    ~message() override;

    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    // Tab 2 asks the server for the requests and waits for them; tabs 0 and
    // 1 rebuild the list at the top when asked. False for another number.
    bool select_tab(int in_tab, bool in_need_refresh_list = true);

    int current_tab() const { return current_tab_; }
    // True while the list runs a fast fling; the rows do not redraw then.
    bool is_strong_auto_move() const { return fling_.is_strong_auto_move(); }
    bool is_empty_shown() const { return txt_empty_ && txt_empty_->visible(); }
    const std::shared_ptr<tab_btn>& tab(int in_tab) const { return tabs_.at(static_cast<std::size_t>(in_tab)); }
    const std::shared_ptr<message_list>& rows() const { return list_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<ui::gpu::decorator::scrollv_decorator>& scroller() const { return scroll_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void init_tabs(double in_width);
    void build_list(bool in_find_tab, bool in_init_pos);
    void show_empty();
    void show_list();
    void refresh_badges();
    void on_requests_refreshed();

    std::array<std::shared_ptr<tab_btn>, TAB_COUNT> tabs_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<rt::text_field> txt_footer_;
    std::shared_ptr<rt::text_field> txt_empty_;
    std::shared_ptr<ui::util::scale9_image> img_list_bg_;
    std::shared_ptr<rt::image> img_empty_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<rt::container> list_box_;
    std::shared_ptr<message_list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollv_decorator> scroll_;
    int current_tab_ = TAB_HEART;
    ui::gpu::decorator::fling_hold fling_;
    rt::subscription box_sub_;
    rt::subscription request_sub_;
    // hide_worldmap_obj is counted, so each hide is paired with one show.
    bool did_hide_worldmap_ = false;
};

}  // namespace ui::popups::message
