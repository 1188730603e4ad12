#include "stages/world/stage_world.h"

#include "common_lib/image/image_manager.h"
#include "common_lib/stage/stage_manager.h"
#include "loading/loading_manager.h"
#include "logic/Session.h"
#include "logic/enums.h"
#include "logic/friend/friend_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/notice/connect_manager.h"
#include "logic/notice/notice_manager.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/user/user_connect_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_connect_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/core/loop.h"
#include "runtime/display/display_object.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/world/arrival_links.h"
#include "stages/world/hud/achievement_icon.h"
#include "stages/world/hud/dress_room_btn.h"
#include "stages/world/hud/event_btn.h"
#include "stages/world/hud/icon_enum.h"
#include "stages/world/hud/icon_factory.h"
#include "stages/world/hud/menu_str.h"
#include "stages/world/hud/msg_box_icon.h"
#include "stages/world/hud/ranking_btn.h"
#include "stages/world/hud/survival_mode_icon.h"
#include "stages/world/stat/stat.h"
#include "stages/world/state/state_idle.h"
#include "stages/world/worldmap/scene/scene.h"
#include "stages/world/worldmap/worldmap.h"
#include "stages/world/state/tutorial/world_state_table.h"
#include "stages/world/world_start_story.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/hud_icon/card_icon.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/util/gpu/util.h"

namespace stages::world {

namespace {

using common_lib::stage::stage_enum;
using common_lib::stage::stage_manager;
using logic::game::game_connect_manager;
using logic::game::game_enum;
using link = arrival_links::link;

bool came_from_game() { return stage_enum::ID_FIELD == stage_manager::getInstance()->prev_stage_id(); }

}  // namespace

void stage_world::install() {
    stage_manager::getInstance()->add_screen(stage_enum::ID_WORLD, [] { return std::make_shared<stage_world>(); });
    stat::stat::install();
}

stage_world::stage_world() {
    set_visible(false);
    // The map's buttons, rewards, decorations and the HUD over them mostly
    // lie apart: pieces of one texture draw together where nothing between
    // them overlaps, which shows the same picture in fewer draw calls.
    set_free_order(true);
}

// Left only at the end of the process: the screen manager clears every
// screen through hide() before that.
stage_world::~stage_world() = default;

void stage_world::show() {
    if (visible()) return;
    // The ranking strip belongs to the screens the map stands behind.
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_RANKING);
    if (check_loading()) return;
    full_show();
}

void stage_world::init() {
    ui::util::gpu::util::set_origin_scale3(this);
    check_show_loading();
    logic::world::world_manager::getInstance().reset();
    gpu_main_ = logic::game::game_manager::getInstance().gpu_root();
    brain_ = std::make_unique<world::brain>(*this);
    // The map and the stat bar draw from the shared atlases: the map is
    // built once they are in.
    common_lib::image::image_manager& images = common_lib::image::image_manager::getInstance();
    atlas_listener_ = images.add_listener(common_lib::image::image_manager::EVENT_COMPLETE_LOAD, [this](rt::event&) {
        atlas_listener_.reset();
        build_worldmap();
    });
    if (images.init_outgame()) {
        atlas_listener_.reset();
        build_worldmap();
    }
    check_send_sync_req();
}

void stage_world::build_worldmap() {
    worldmap_ = std::make_shared<worldmap::worldmap>(this);
    add_child(worldmap_);
    // Tutorials and full-screen popups reach the map's layers through the
    // world manager while the map exists.
    std::weak_ptr<worldmap::worldmap> weak = worldmap_;
    logic::world::world_manager::getInstance().set_worldmap_scene([weak](unsigned in_layer) -> rt::display_object* {
        auto map = weak.lock();
        return map && map->scene() ? map->scene()->get_scene(in_layer) : nullptr;
    });
    build_hud();
}

// Laid over the map, so it draws above it and takes its touches first.
void stage_world::build_hud() {
    using logic::enums;
    menu_str_ = std::make_shared<hud::menu_str>();
    menu_str_->set_position(0, enums::HEIGHT - hud::menu_str::MENU_STR_HEIGHT);
    add_child(menu_str_);
    btn_dress_room_ = std::make_shared<hud::dress_room_btn>();
    btn_dress_room_->set_position(10, 180);
    add_child(btn_dress_room_);
    btn_ranking_ = std::make_shared<hud::ranking_btn>();
    btn_ranking_->set_position(10, 340);
    add_child(btn_ranking_);
    btn_event_ = std::make_shared<hud::event_btn>();
    btn_event_->set_position(10, 470);
    btn_event_->hide();
    add_child(btn_event_);
    icon_factory_ = std::make_unique<hud::icon_factory>();
    struct place {
        unsigned kind;
        double x;
        // From the bottom, above the icon's own height; or from the top.
        double bottom;
        double top;
    };
    constexpr double NONE = -1;
    const place PLACES[] = {{hud::icon_enum::TYPE_ACHIEVEMENT, 20, 40, NONE},
                            {hud::icon_enum::TYPE_CARD_SHOP, 180, 35, NONE},
                            {hud::icon_enum::TYPE_MSG_BOX, 460, 40, NONE},
                            {hud::icon_enum::TYPE_OPTION, 670, 0, NONE},
                            {hud::icon_enum::TYPE_SURVIVAL_MODE, NONE, NONE, 220},
                            {hud::icon_enum::TYPE_TICKET_SHOP, NONE, NONE, 385}};
    for (const place& each : PLACES) {
        std::shared_ptr<hud::icon_abstract> icon = icon_factory_->make(each.kind);
        if (!icon) continue;
        const double x = NONE == each.x ? enums::WIDTH - icon->width() : each.x;
        const double y = NONE == each.top ? enums::HEIGHT - icon->height() - each.bottom : each.top;
        icon->set_position(x, y);
        icon->set_visible(false);
        add_child(icon);
        icon_vec_.push_back(icon);
        switch (each.kind) {
            case hud::icon_enum::TYPE_ACHIEVEMENT: icon_achievement_ = std::static_pointer_cast<hud::achievement_icon>(icon); break;
            case hud::icon_enum::TYPE_CARD_SHOP: icon_card_shop_ = std::static_pointer_cast<ui::hud_icon::card_icon>(icon); break;
            case hud::icon_enum::TYPE_MSG_BOX: icon_msg_box_ = std::static_pointer_cast<hud::msg_box_icon>(icon); break;
            case hud::icon_enum::TYPE_SURVIVAL_MODE:
                icon_survival_mode_ = std::static_pointer_cast<hud::survival_mode_icon>(icon);
                break;
            case hud::icon_enum::TYPE_TICKET_SHOP: icon_ticket_shop_ = icon; break;
            default: break;
        }
    }
}

void stage_world::check_show_loading() {
    if (came_from_game()) {
        // The tips screen the game field left up stays a moment.
        loading_tuto_end_ = false;
        return;
    }
    loading_tuto_end_ = true;
    stage_manager::getInstance()->hold_loading_circle(true);
}

void stage_world::check_send_sync_req() {
    game_connect_manager& batches = game_connect_manager::getInstance();
    if (batches.send_sync_req()) {
        sync_listener_ = batches.listen(game_connect_manager::EVENT_RECEIVED_SYNC_ANS_PACKET, [this](const rt::payload&) {
            sync_listener_.reset();
            if (!check_send_basic_info_req(false)) check_complete_load();
        });
        loading_tuto_end_ = true;
        return;
    }
    if (check_send_basic_info_req(true)) return;
    check_complete_load();
    loading_tuto_timer_ = rt::loop::current().call_after_ms(LOADING_TUTO_MIN_MS, [this] {
        if (loading_tuto_end_) return;
        loading_tuto_end_ = true;
        check_complete_load();
    });
}

bool stage_world::check_send_basic_info_req(bool in_from_load) {
    game_connect_manager& batches = game_connect_manager::getInstance();
    if (!batches.send_basic_info_req()) return false;
    basic_listener_ = batches.listen(game_connect_manager::EVENT_RECEIVED_BASIC_INFO_PACKET, [this](const rt::payload&) {
        basic_listener_.reset();
        check_complete_load();
    });
    if (in_from_load) loading_tuto_end_ = true;
    return true;
}

bool stage_world::complete_load_worldmap() {
    if (is_loaded_worldmap_) return false;
    is_loaded_worldmap_ = true;
    return check_complete_load();
}

bool stage_world::check_complete_load() {
    const game_connect_manager& batches = game_connect_manager::getInstance();
    if (!loading_tuto_end_ || !is_loaded_worldmap_ || !batches.is_received_basic_info_packet() ||
        !batches.is_received_sync_ans_packet())
        return false;
    if (COMPLETE_LOAD == loading_state()) return false;
    if (worldmap_) worldmap_->refresh_friend_challenge_stage();
    complete_load();
    logic::user::user_connect_manager::getInstance().send_my_info_req("undefined");
    check_send_additional_info_req();
    return true;
}

void stage_world::full_show() {
    if (!worldmap_) return;
    worldmap_->show();
    refresh();
    add_events();
    worldmap_->add_event();
    if (icon_msg_box_) icon_msg_box_->add_event();
    set_alpha(1);
    set_touchable(true);
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    game.hide_popup(POPUP_STAGE_RANKING);
    loading::loading_manager::getInstance().hide_curtain(true);
    sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME);
    logic::Session::getInstance().send_maintenance_req();
    // A lesson that goes on on the map, or a world's opening story, takes
    // the show over: the screen waits hidden until the lesson shows itself.
    if (start_tutorial_on_show()) {
        set_visible(false);
        return;
    }
    check_show_additional_popup();
    set_visible_ui(true);
    set_visible(true);
}

void stage_world::refresh() {
    logic::game::game_manager::getInstance().reset_time();
    if (worldmap_) worldmap_->refresh();
    logic::user::user_data::getInstance().dispatch_event(logic::user::user_data::EVENT_REFRESH_ALL);
    if (icon_msg_box_) icon_msg_box_->refresh_count();
    refresh_icons();
    if (icon_ticket_shop_) icon_ticket_shop_->show();
    refresh_event_btn();
}

// The two locked icons follow the stage records.
void stage_world::refresh_icons() {
    if (icon_card_shop_) {
        icon_card_shop_->refresh();
        icon_card_shop_->show();
    }
    if (icon_survival_mode_) {
        icon_survival_mode_->refresh();
        icon_survival_mode_->show();
    }
}

// The notices come from the server: only a logged-in player holding some
// sees the button.
bool stage_world::refresh_event_btn() {
    if (!btn_event_) return false;
    if (logic::Session::getInstance().did_login() && 0 < logic::notice::notice_manager::getInstance().total_count())
        btn_event_->show();
    else
        btn_event_->hide();
    return true;
}

void stage_world::check_show_additional_popup() {
    if (!came_from_game()) return;
    auto& records = logic::stage_data::info::stage_info_manager::getInstance();
    if (records.is_clear_stage(records.last_level(), 0))
        logic::game::game_manager::getInstance().show_popup(POPUP_CHAPTER_END);
    const arrival_links& links = arrival_links::getInstance();
    links.call(link::game_package);
    if (links.call(link::survival_first_open)) return;
    if (links.call(link::card_suggest)) return;
    links.call(link::achievement_alarm);
}

bool stage_world::check_send_additional_info_req() {
    if (came_from_game()) return false;
    // A lesson's mask lies over every popup: an offer opened under it could
    // not be closed, and would hide what the lesson points at. The chain
    // waits for the lesson's end.
    if (tutorial::logic::tutorial_manager::getInstance().is_playing()) return false;
    if (check_send_get_notice_req()) return true;
    if (check_send_get_attendance_req()) return true;
    if (check_show_package_popup_when_login()) return true;
    const arrival_links& links = arrival_links::getInstance();
    links.call(link::survival_prev_info);
    links.call(link::achievement_alarm);
    return false;
}

namespace {
bool below_offer_level() {
    return stage_world::ARRIVAL_OFFER_MIN_LEVEL > logic::stage_data::stage_data_manager::getInstance().current_stage_lv();
}
}  // namespace

bool stage_world::check_send_get_notice_req() {
    arrival_links& links = arrival_links::getInstance();
    if (links.did_send_notice_req) return false;
    links.did_send_notice_req = true;
    if (below_offer_level()) return false;
    // The notice comes from the server: in client mode no answer would
    // ever resume the chain, so the link passes on.
    if (!logic::Session::getInstance().did_login()) return false;
    return links.call(link::notice);
}

bool stage_world::check_send_get_attendance_req() {
    return try_offer(arrival_links::getInstance().did_send_attendence_req, link::attendance);
}

bool stage_world::check_show_package_popup_when_login() {
    return try_offer(arrival_links::getInstance().did_show_package_popup_when_login, link::login_package);
}

// An offer of the arrival chain is tried once per process, and only from
// the challenge stage level on which the offers begin.
bool stage_world::try_offer(bool& io_tried, arrival_links::link in_link) {
    if (io_tried) return false;
    io_tried = true;
    if (below_offer_level()) return false;
    return arrival_links::getInstance().call(in_link);
}

void stage_world::set_visible_ui(bool in_visible) {
    logic::game::game_manager& game = logic::game::game_manager::getInstance();
    if (in_visible) game.show_popup(POPUP_STAT);
    else game.hide_popup(POPUP_STAT);
    for (const auto& icon : icon_vec_) {
        if (!in_visible) icon->hide();
        // The card, survival and ticket-shop icons show with the refresh.
        else if (icon != icon_card_shop_ && icon != icon_survival_mode_ && icon != icon_ticket_shop_)
            icon->show();
    }
    if (btn_dress_room_) in_visible ? btn_dress_room_->show() : btn_dress_room_->hide();
    if (btn_ranking_) in_visible ? btn_ranking_->show() : btn_ranking_->hide();
    if (menu_str_) in_visible ? menu_str_->show() : menu_str_->hide();
}

void stage_world::add_events() {
    show_listeners_.clear();
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    auto on = [&](const char* in_name, std::function<void()> in_fn) {
        show_listeners_.push_back(bus.add_listener(in_name, [in_fn = std::move(in_fn)](rt::event&) { in_fn(); }));
    };
    on(game_enum::EVENT_START, [this] { on_start(); });
    on(game_enum::EVENT_TOUCH_BACK_BTN, [] { ui::popup::gpu::popup_manager::getInstance().answer_back_key(); });
    on(game_enum::EVENT_PLAY_BGM, [] { sound::SoundManager::getInstance().play_bgm(sound::sound_enum::BGM_OUTGAME); });
    on(game_enum::EVENT_REFRESH_WORLDMAP, [this] { refresh(); });
    on(game_enum::EVENT_TOTURIAL_START, [this] { on_tutorial_start(); });
    on(game_enum::EVENT_TOTURIAL_END, [this] { on_tutorial_end(); });
    on(game_enum::EVENT_SEND_ADDITIONAL_INFO_REQ, [this] { check_send_additional_info_req(); });
    // A story moves the map through its moments by state numbers; a number
    // the world screen has no state for changes nothing.
    show_listeners_.push_back(tutorial::logic::tutorial_manager::getInstance().listen_state_change(
        [this](const logic::help::tutorial_state_change& in_change) {
            auto* next = state::tutorial::state_of_world_tutorial_number(in_change.state);
            if (next && state_machine()) state_machine()->change_state(next);
        }));
    // The notices asked for by the arrival chain: those due today show.
    show_listeners_.push_back(logic::notice::connect_manager::getInstance().on<logic::notice::connect_manager::refresh_event>(
        [this](const logic::notice::connect_manager::refresh_event&) {
            logic::game::game_manager::getInstance().show_popup(POPUP_NOTICE, rt::payload(false));
            refresh_event_btn();
        }));
    show_listeners_.push_back(logic::stage_data::stage_data_manager::getInstance().add_listener(
        logic::stage_data::stage_data_manager::EVENT_REFRESH_STAGE, [this](rt::event&) { on_refresh_stage(); }));
    if (gpu_main_)
        show_listeners_.push_back(gpu_main_->add_listener(rt::display_events::ENTER_FRAME, [this](rt::event&) { on_frame(); }));
    // A friends' stage answer while the map shows places the faces anew.
    show_listeners_.push_back(logic::friend_::friend_manager::getInstance().on<logic::friend_::friend_manager::challenge_stage_event>(
        [this](const logic::friend_::friend_manager::challenge_stage_event&) {
            if (COMPLETE_LOAD == loading_state() && worldmap_) worldmap_->refresh_friend_challenge_stage();
        }));
}

void stage_world::on_start() {
    set_touchable(false);
    std::weak_ptr<stage_world> me = self<stage_world>();
    loading::loading_manager::getInstance().show_curtain(
        true,
        [me] {
            if (!me.lock()) return;
            stage_manager::getInstance()->hold_loading_tuto();
            stage_manager::getInstance()->change_stage(stage_enum::ID_FIELD);
        },
        CURTAIN_SEC, me);
}

bool stage_world::start_tutorial_on_show() {
    using tutorial::logic::tutorial_enum;
    tutorial::logic::tutorial_manager& lessons = tutorial::logic::tutorial_manager::getInstance();
    if (lessons.is_playing(tutorial_enum::TYPE_CARD_SHOP)) return lessons.show(24);
    // World 6's opening story goes on once its pictures have led here.
    if (lessons.is_playing(tutorial_enum::TYPE_WORLD6_START) && 1 == lessons.current_step()) lessons.next_step(1);
    return ask_world_start_story();
}

void stage_world::on_tutorial_start() {
    using tutorial::logic::tutorial_enum;
    tutorial::logic::tutorial_manager& lessons = tutorial::logic::tutorial_manager::getInstance();
    if (lessons.is_playing(tutorial_enum::TYPE_WORLD6_START)) return;
    if (worldmap_) worldmap_->set_touchable(false);
    set_visible_ui(true);
    set_visible(true);
    if (lessons.is_playing(tutorial_enum::TYPE_CARD_COMPOSE) && icon_card_shop_) icon_card_shop_->set_visible_alarm(true);
}

void stage_world::on_tutorial_end() {
    if (!worldmap_) return;
    worldmap_->set_touchable(true);
    worldmap_->auto_move_chaser();
    worldmap_->set_visible_friend_list(false);
    worldmap_->refresh_next_world_door();
    if (state_machine()) state_machine()->change_state(&state::state_idle::getInstance());
    set_visible_ui(true);
    // A lesson that ended before it could show itself (its art missing, the
    // card shop it opens never built) leaves the map it kept hidden.
    set_visible(true);
    check_send_additional_info_req();
}

void stage_world::on_refresh_stage() {
    if (logic::Session::getInstance().did_login() &&
        (!logic::world::world_connect_manager::getInstance().is_received_world_info_packet() ||
         !logic::stage_data::connect_manager::getInstance().is_received_stage_brief_info_packet()))
        return;
    if (worldmap_) worldmap_->refresh();
    refresh_icons();
}

void stage_world::on_frame() {
    const double seconds = logic::game::game_manager::getInstance().elapsed_time();
    if (0 == seconds) return;
    if (state_machine()) state_machine()->update(seconds);
    if (worldmap_) worldmap_->update(seconds);
}

void stage_world::hide() {
    if (!worldmap_) {
        // Hidden while the build still waits for its atlases: the build's
        // listeners and its tips timer go with it, so nothing builds or
        // shows a screen that is no longer current.
        if (NOT_LOADED != loading_state()) clear();
        return;
    }
    set_visible_ui(false);
    show_listeners_.clear();
    worldmap_->remove_event();
    if (icon_msg_box_) icon_msg_box_->remove_event();
    worldmap_->hide();
    set_visible(false);
    clear();
    ui::popup::gpu::popup_manager& popups = ui::popup::gpu::popup_manager::getInstance();
    for (unsigned kind : {POPUP_OPTION, POPUP_LOGIN_EXIST, POPUP_REGISTER}) popups.remove_item(kind);
}

void stage_world::clear_hud() {
    for (const auto& icon : icon_vec_) {
        icon->clear();
        icon->remove_from_parent();
    }
    // An icon's own action may hide the screen: the icons are freed only
    // after this turn.
    rt::loop::current().post([leaving = std::move(icon_vec_)] {});
    icon_vec_.clear();
    if (btn_dress_room_) {
        btn_dress_room_->clear();
        btn_dress_room_->remove_from_parent();
    }
    for (hud::plain_hud_btn* each : {static_cast<hud::plain_hud_btn*>(btn_ranking_.get()),
                                     static_cast<hud::plain_hud_btn*>(btn_event_.get())}) {
        if (!each) continue;
        each->clear();
        each->remove_from_parent();
    }
    if (menu_str_) {
        menu_str_->clear();
        menu_str_->remove_from_parent();
    }
    btn_dress_room_.reset();
    btn_ranking_.reset();
    btn_event_.reset();
    menu_str_.reset();
    icon_card_shop_.reset();
    icon_msg_box_.reset();
    icon_survival_mode_.reset();
    icon_ticket_shop_.reset();
    icon_achievement_.reset();
    icon_factory_.reset();
}

void stage_world::clear() {
    show_listeners_.clear();
    atlas_listener_.reset();
    sync_listener_.reset();
    basic_listener_.reset();
    loading_tuto_timer_.cancel();
    logic::world::world_manager::getInstance().set_worldmap_scene({});
    if (worldmap_) {
        worldmap_->clear();
        worldmap_->remove_from_parent();
        // A hide may come from inside one of the map's own handlers: the
        // map is freed only after this turn.
        rt::loop::current().post([leaving = std::move(worldmap_)] {});
    }
    clear_hud();
    gpu_main_.reset();
    is_loaded_worldmap_ = false;
    loading_tuto_end_ = false;
    if (brain_) brain_->clear();
    brain_.reset();
    reset_load();
}

}  // namespace stages::world
