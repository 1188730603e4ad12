#pragma once
// Screen 4, the world map: the hub the player arrives at after start-up and
// after every game. Each arrival builds the map and the stat bar anew
// behind the loading circle (or the tips screen the game left up), waits
// for the server batches after a login, then shows; arriving from anywhere
// but the game it walks the arrival chain, arriving from the game it opens
// the after-game popups. The back key asks whether to leave the game, and
// "event_start" draws the curtain and switches to the game field.
#include <memory>
#include <vector>

#include "common_lib/stage/stage_abstract.h"
#include "runtime/core/timers.h"
#include "runtime/events/event_dispatcher.h"
#include "stages/world/arrival_links.h"
#include "stages/world/brain.h"

namespace ui::hud_icon {
class card_icon;
class icon_abstract;
}  // namespace ui::hud_icon

namespace stages::world {

namespace worldmap {
class worldmap;
}
namespace hud {
class achievement_icon;
class dress_room_btn;
class event_btn;
using ui::hud_icon::icon_abstract;
class icon_factory;
class menu_str;
class msg_box_icon;
class ranking_btn;
class survival_mode_icon;
}  // namespace hud

class stage_world : public common_lib::stage::stage_abstract {
public:
    static constexpr double LOADING_TUTO_MIN_MS = 3000;
    static constexpr double CURTAIN_SEC = 1;
    static constexpr unsigned POPUP_STAGE_RANKING = 10;
    static constexpr unsigned POPUP_STAT = 11;
    static constexpr unsigned POPUP_CHAPTER_END = 59;
    static constexpr unsigned POPUP_OPTION = 39;
    static constexpr unsigned POPUP_LOGIN_EXIST = 82;
    static constexpr unsigned POPUP_REGISTER = 81;
    static constexpr unsigned POPUP_NOTICE = 33;
    // The challenge stage level from which the notice, attendance and
    // login offers are tried.
    static constexpr std::int32_t ARRIVAL_OFFER_MIN_LEVEL = 2;

    // Gives screen 4 its class and popup kind 11 (the stat bar) its class.
    static void install();

    stage_world();
    ~stage_world() override;

    void show() override;
    void hide() override;
    bool complete_load_worldmap();
    // The arrival chain; true when a link waits.
    bool check_send_additional_info_req();

    worldmap::worldmap* get_worldmap() const { return worldmap_.get(); }
    world::brain* get_brain() const { return brain_.get(); }
    brain::machine* state_machine() const { return brain_ ? brain_->state_machine() : nullptr; }
    bool is_loaded_worldmap() const { return is_loaded_worldmap_; }
    bool loading_tuto_end() const { return loading_tuto_end_; }
    // The HUD, while the screen is built.
    const std::vector<std::shared_ptr<hud::icon_abstract>>& icon_vec() const { return icon_vec_; }
    ui::hud_icon::card_icon* icon_card_shop() const { return icon_card_shop_.get(); }
    hud::msg_box_icon* icon_msg_box() const { return icon_msg_box_.get(); }
    hud::survival_mode_icon* icon_survival_mode() const { return icon_survival_mode_.get(); }
    hud::icon_abstract* icon_ticket_shop() const { return icon_ticket_shop_.get(); }
    hud::achievement_icon* icon_achievement() const { return icon_achievement_.get(); }
    hud::dress_room_btn* btn_dress_room() const { return btn_dress_room_.get(); }
    hud::ranking_btn* btn_ranking() const { return btn_ranking_.get(); }
    hud::event_btn* btn_event() const { return btn_event_.get(); }
    hud::menu_str* get_menu_str() const { return menu_str_.get(); }

protected:
    void init() override;

private:
    void build_worldmap();
    void build_hud();
    void refresh_icons();
    bool refresh_event_btn();
    void clear_hud();
    void check_show_loading();
    void check_send_sync_req();
    bool check_send_basic_info_req(bool in_from_load);
    bool check_complete_load();
    void full_show();
    void refresh();
    void check_show_additional_popup();
    bool check_send_get_notice_req();
    bool check_send_get_attendance_req();
    bool check_show_package_popup_when_login();
    static bool try_offer(bool& io_tried, arrival_links::link in_link);
    void set_visible_ui(bool in_visible);
    void add_events();
    void on_start();
    // On show: the card-shop lesson goes on, or the world's opening story
    // starts; true when either took the show.
    bool start_tutorial_on_show();
    void on_tutorial_start();
    void on_tutorial_end();
    void on_refresh_stage();
    void on_frame();
    void clear();

    std::shared_ptr<worldmap::worldmap> worldmap_;
    std::shared_ptr<rt::container> gpu_main_;
    std::unique_ptr<world::brain> brain_;
    bool is_loaded_worldmap_ = false;
    bool loading_tuto_end_ = false;
    std::vector<rt::subscription> show_listeners_;
    rt::subscription atlas_listener_;
    rt::subscription sync_listener_;
    rt::subscription basic_listener_;
    rt::timer_handle loading_tuto_timer_;
    std::vector<std::shared_ptr<hud::icon_abstract>> icon_vec_;
    std::unique_ptr<hud::icon_factory> icon_factory_;
    std::shared_ptr<ui::hud_icon::card_icon> icon_card_shop_;
    std::shared_ptr<hud::msg_box_icon> icon_msg_box_;
    std::shared_ptr<hud::survival_mode_icon> icon_survival_mode_;
    std::shared_ptr<hud::icon_abstract> icon_ticket_shop_;
    std::shared_ptr<hud::achievement_icon> icon_achievement_;
    std::shared_ptr<hud::dress_room_btn> btn_dress_room_;
    std::shared_ptr<hud::ranking_btn> btn_ranking_;
    std::shared_ptr<hud::event_btn> btn_event_;
    std::shared_ptr<hud::menu_str> menu_str_;
};

}  // namespace stages::world
