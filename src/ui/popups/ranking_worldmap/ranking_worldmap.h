#pragma once
// The world-map ranking (popup 86): four rankings, one at a time, in one
// scrolling list. Two tabs choose stage or survival, two sub-tabs all
// players or friends; every opening starts at stage, all players. The
// popup owns no ranking: each list is read from the store that keeps it,
// and a store is asked for its data only while it is empty. An answer
// rebuilds only its own list and only while that list is selected. Hides
// the world map's scenery while shown; removed once hidden. Offline, a
// list with no row says why: the connect panel stands in its place.
#include <memory>
#include <vector>

#include "runtime/events/event_dispatcher.h"
#include "runtime/text/text_field.h"
#include "ui/gpu/decorator/scrollv_decorator.h"
#include "ui/popup/gpu/popup.h"
#include "ui/popups/ranking_worldmap/list/list.h"
#include "ui/popups/ranking_worldmap/tab/tab_list.h"
#include "ui/ranking_survival/connect_help.h"
#include "ui/util/gpu/button.h"
#include "ui/util/scale9_image.h"

namespace ui::popups::ranking_worldmap {

class ranking_worldmap : public popup::gpu::popup {
public:
    static constexpr const char* PATH = "popups/ranking_worldmap/";
    static constexpr int TAB_RANKING_STAGE = 0;
    static constexpr int TAB_RANKING_SURVIVAL = 1;
    static constexpr int TAB_RANKING_ALL = 0;
    static constexpr int TAB_RANKING_FRIEND = 1;
    static constexpr double LIST_WIDTH = 501;
    static constexpr double LIST_HEIGHT = 600;

    ranking_worldmap();
    ~ranking_worldmap() override;

    // The argument is ignored.
    bool show(const rt::payload& in_obj = {}) override;
    bool hide(bool in_use_tween = true) override;
    bool clear() override;

    bool is_strong_auto_move() const { return is_strong_auto_move_; }
    const std::shared_ptr<tab::tab_list>& tabs() const { return tab_list_; }
    const std::shared_ptr<tab::tab_list>& sub_tabs() const { return sub_tab_list_; }
    const std::shared_ptr<list::list>& rows() const { return list_; }
    const std::shared_ptr<ui::gpu::decorator::scrollv_decorator>& scroll() const { return scroll_; }
    const std::shared_ptr<util::gpu::button>& close_button() const { return btn_close_; }
    const std::shared_ptr<ui::ranking_survival::connect_help>& connect_panel() const { return connect_help_; }

protected:
    void init() override;
    void init_contents() override;

private:
    void refresh_list(int in_tab, int in_sub_tab);
    void build_list(int in_tab, int in_sub_tab);
    void make_list(int in_tab, int in_sub_tab, const std::vector<list::row_info>& in_rows);
    // Builds the list of an answer only while that list is selected.
    void build_if_selected(int in_tab, int in_sub_tab);
    void on_strong_auto_move(bool in_is_start, bool in_need_refresh);
    void drop_subscriptions();
    void release_worldmap();

    std::shared_ptr<rt::image> img_top_;
    std::shared_ptr<rt::image> img_icon_;
    std::shared_ptr<rt::text_field> txt_title_;
    std::shared_ptr<ui::util::scale9_image> img_list_bg_;
    std::shared_ptr<util::gpu::button> btn_close_;
    std::shared_ptr<tab::tab_list> tab_list_;
    std::shared_ptr<tab::tab_list> sub_tab_list_;
    std::shared_ptr<list::list> list_;
    std::shared_ptr<ui::gpu::decorator::scrollv_decorator> scroll_;
    std::shared_ptr<ui::ranking_survival::connect_help> connect_help_;
    bool is_strong_auto_move_ = false;
    rt::subscription fling_sub_;
    rt::subscription tab_sub_;
    rt::subscription sub_tab_sub_;
    rt::subscription stage_users_sub_;
    rt::subscription survival_world_sub_;
    rt::subscription survival_friend_sub_;
    // hide_worldmap_obj is counted, so each hide is paired with one show.
    bool did_hide_worldmap_ = false;
};

}  // namespace ui::popups::ranking_worldmap
