#include "ui/popups/start_info/start_info.h"

#include <algorithm>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/enums.h"
#include "logic/Session.h"
#include "logic/game/game_connect_manager.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/message/message_manager.h"
#include "logic/reward/reward_enum.h"
#include "logic/shop/package_manager.h"
#include "logic/shop/shop_enum.h"
#include "logic/shop/shop_manager.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/local_data.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "runtime/anim/bezier_path.h"
#include "runtime/anim/juggler.h"
#include "runtime/display/tween_props.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/common/common_popup.h"
#include "ui/popups/common/common_popup_btn_data.h"
#include "ui/popups/start_info/debug_pass.h"
#include "ui/popups/start_info/item_suggestion.h"
#include "ui/popups/start_info/start_help.h"
#include "ui/util/gpu/util.h"

namespace ui::popups::start_info {

namespace {

using logic::lang::lang_enum;
using logic::lang::text_of;
using ui::popup::gpu::popup_enums;
using ui::popup::gpu::popup_manager;
using ui::util::gpu::util;

constexpr unsigned KIND = logic::game::game_manager::POPUP_STAGE_START_INFO;
constexpr double START_X_MISSION = 137;
constexpr double START_X_ITEM = 149;
constexpr double CLOSE_X_MISSION = 512;
constexpr double CLOSE_X_ITEM = 538;
constexpr double CLOSE_Y = 12;
// Room left under the panel for the ranking strip.
constexpr double STRIP_ROOM = 188;
constexpr double HEART_SIZE = 60;
constexpr double DECO_OVERLAP = 14;
#ifdef KOLU_DEBUG_TOOLS
// The debug PASS stands left of the start button.
constexpr double PASS_SIZE = 100;
constexpr double PASS_X = START_X_MISSION - PASS_SIZE - 10;
constexpr unsigned PASS_TEXT_SIZE = 26;
constexpr unsigned PASS_TEXT_COLOR = 0xFFFFFF;
#endif

void play_button_sound() { sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_BUTTON); }

}  // namespace

start_info::start_info() : popup(true, true) { set_removed_when_hidden(); }

start_info::~start_info() {
    stop_listening();
    if (heart_tween_) rt::juggler::main().remove(heart_tween_.get());
}

void start_info::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<start_info>(KIND);
}

void start_info::init() {
    show_loading_circle();
    util::set_origin_scale3(this);
    make_atlas("popups/start_info_new/");
}

void start_info::init_contents() {
    init_group();
    img_bg_ = util::init_img(group_, atlas_, "bg");
    if (img_bg_) img_bg_->set_scale(2);
    ready_mission_ = std::make_shared<ready_mission::ready_mission>(atlas_);
    group_->add_child(ready_mission_);
    img_deco_ = util::init_img(group_, atlas_, "decoration");
    if (img_deco_) {
        img_deco_->set_scale(2);
        const double panel_width = img_bg_ ? img_bg_->width() : 0;
        // It crowns the panel and leaves the stage's title free.
        img_deco_->set_position((panel_width - img_deco_->width()) / 2, DECO_OVERLAP - img_deco_->height());
        img_deco_->set_touchable(false);
    }
    ready_item_ = std::make_shared<ready_item::ready_item>(atlas_);
    group_->add_child(ready_item_);
    ready_item_->hide();

    std::weak_ptr<start_info> me = self<start_info>();
    btn_start_ = std::make_shared<btn_start>(atlas_ ? atlas_->get_texture("btn_start") : nullptr, [me] {
        if (auto popup = me.lock()) popup->on_click_start();
    });
    btn_start_->set_position(START_X_MISSION, START_Y);
    group_->add_child(btn_start_);
    btn_close_ = util::init_btn_using_texture(
        group_, util::common_texture("btn/btn_close"), nullptr,
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->on_click_close();
        },
        CLOSE_X_MISSION, CLOSE_Y, true);
#ifdef KOLU_DEBUG_TOOLS
    init_pass_button();
#endif
    btn_tween_ = std::make_unique<ui::tween::tween_scale_repeat>(btn_start_, 0.98, 1.03, 1.0, START_X_MISSION, START_Y);

    img_heart_ = util::init_img_using_texture(self<rt::container>(), util::common_texture("heart"));
    if (img_heart_) {
        img_heart_->set_width(HEART_SIZE);
        img_heart_->set_height(HEART_SIZE);
        img_heart_->set_visible(false);
        img_heart_->set_touchable(false);
    }
    complete_init();
}

void start_info::complete_init() {
    popup::complete_init();
    refresh_pos(0, STRIP_ROOM);
    // The heart lands centred on the start button at its first-step place.
    const double width = btn_start_ ? btn_start_->width() : 0;
    const double height = btn_start_ ? btn_start_->height() : 0;
    heart_to_x_ = group_->x() + START_X_MISSION + (width - HEART_SIZE) / 2;
    heart_to_y_ = group_->y() + START_Y + (height - HEART_SIZE) / 2;
}

void start_info::on_build_failed() { popup::on_build_failed(); }

bool start_info::is_over_world_map() const {
    const auto& stages = common_lib::stage::stage_manager::getInstance();
    return stages && common_lib::stage::stage_enum::ID_WORLD == stages->current_stage_id();
}

bool start_info::show(const rt::payload& in_obj) {
    if (in_obj.has("world_index") || in_obj.has("stage_index")) {
        world_index_ = static_cast<std::int32_t>(in_obj["world_index"].as_int(-1));
        stage_index_ = static_cast<std::int32_t>(in_obj["stage_index"].as_int(-1));
    }
    if (!popup::show(in_obj)) return false;
    current_stage_ = 0 > stage_index_ ? nullptr
                                      : logic::stage_data::local_data::getInstance().get_data_using_index(
                                            static_cast<std::uint32_t>(stage_index_));
    if (!current_stage_) {
        hide(false);
        return false;
    }
    if (!is_over_world_map()) remove_click_event();
    std::weak_ptr<start_info> me = self<start_info>();
    auto& session = logic::Session::getInstance();
    maintenance_listener_ =
        session.add_listener(logic::Session::EVENT_RECEIVED_MAINTENANCE_REQ_PACKET, [me](rt::event&) {
            auto popup = me.lock();
            if (popup && popup->btn_start_)
                popup->btn_start_->set_enabled(!logic::Session::getInstance().is_maintenance_state());
        });
    // The rented-card offer, once gone, lets the stage start as the start button would.
    suggest_listener_ = logic::game::game_bus::getInstance().add_listener(
        logic::game::game_enum::EVENT_HIDE_CARD_SUGGEST_MISSION, [me](rt::event&) {
            auto popup = me.lock();
            if (popup && !popup->is_start_) popup->send_game_start();
        });
    set_info();
    // The random box's pending pick belongs to the shop's draws, which this
    // game does not have yet: there is nothing to clear.
    session.send_maintenance_req();
    return true;
}

void start_info::set_info() {
    is_start_ = false;
    did_start_ = false;
    ++help_generation_;
    open_helps_ = 0;
    help_type_ = start_help::mission_help_type(*current_stage_);
    need_show_move_limit_help_ = start_help::need_show_move_limit_help(*current_stage_, help_type_);
    if (btn_tween_) btn_tween_->start();
    if (!is_over_world_map()) popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    stages.set_current_stage_play_count(0);
    auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
    logic::stage_data::info::stage_info_data* record = progress.get_data(current_stage_->index());
    if (0 == record->star() && logic::Session::getInstance().did_login())
        logic::stage_data::connect_manager::getInstance().send_get_play_count_req(
            record->level(), static_cast<std::int32_t>(record->depth()));
    set_step(STEP_MISSION, true);
}

void start_info::place_buttons() {
    const bool mission = STEP_MISSION == current_step_;
    if (btn_start_) btn_start_->set_x(mission ? START_X_MISSION : START_X_ITEM);
    if (btn_close_) btn_close_->set_x(mission ? CLOSE_X_MISSION : CLOSE_X_ITEM);
    if (btn_tween_) btn_tween_->set_target(mission ? START_X_MISSION : START_X_ITEM, START_Y);
}

void start_info::set_step(unsigned in_step, bool in_on_show) {
    prev_step_ = current_step_;
    current_step_ = in_step;
    std::weak_ptr<start_info> me = self<start_info>();
    if (STEP_MISSION == in_step) {
        ready_mission_->set_info(current_stage_, help_type_);
        if (in_on_show || STEP_ITEM != prev_step_) {
            ready_item_->hide();
            ready_mission_->show();
        } else {
            ready_item_->hide_ani([me] {
                auto popup = me.lock();
                if (!popup || STEP_MISSION != popup->current_step_) return;
                popup->ready_item_->hide();
                popup->ready_mission_->show_ani();
            });
        }
        if (btn_start_) btn_start_->set_text(text_of(lang_enum::TXT_READY));
    } else {
        ready_item_->set_info(current_stage_);
        ready_mission_->hide_ani([me] {
            auto popup = me.lock();
            if (!popup || STEP_ITEM != popup->current_step_) return;
            popup->ready_mission_->hide();
            popup->ready_item_->show_ani();
        });
        if (btn_start_) btn_start_->set_text(text_of(lang_enum::TXT_START));
        // The package offers due before a game.
        logic::shop::package_manager::getInstance().check_show_popup_when_game();
    }
    place_buttons();
}

void start_info::on_click_start() {
    // The breathing stops for good at the first press.
    if (btn_tween_) btn_tween_->stop(false);
    if (did_click_) return;
    play_button_sound();
    if (STEP_MISSION == current_step_) {
        set_step(STEP_ITEM, false);
        check_auto_show_item_popup();
        return;
    }
    did_click_ = true;
    show_help();
}

void start_info::check_auto_show_item_popup() {
    const std::uint32_t item = item_suggestion::pick(*current_stage_);
    if (item_suggestion::ITEM_NONE != item)
        popup_manager::getInstance().show(popup_enums::POPUP_ITEM_SUGGEST, rt::payload(static_cast<std::int64_t>(item)));
}

void start_info::show_help() {
    const auto types = start_help::make_help_type_vec(help_type_, need_show_move_limit_help_);
    const std::uint64_t generation = ++help_generation_;
    open_helps_ = 0;
    std::weak_ptr<start_info> me = self<start_info>();
    auto& helps = logic::help::help_manager::getInstance();
    for (const auto type : types) {
        const bool accepted = helps.check_show_popup(type, false, [me, generation] {
            if (auto popup = me.lock()) popup->on_help_closed(generation);
        });
        if (accepted) ++open_helps_;
    }
    // No prompt taken (none due, or a tutorial plays and the help manager
    // shows nothing): the start goes on at once instead of waiting for ever.
    if (0 == open_helps_) {
        send_game_start();
        return;
    }
    did_click_ = false;
}

void start_info::on_help_closed(std::uint64_t in_generation) {
    if (in_generation != help_generation_ || 0 == open_helps_) return;
    if (0 != --open_helps_) return;
    did_click_ = true;
    send_game_start();
}

// No heart to start with: hearts waiting in the message box are offered
// first (No opens the shop's heart tab), else the heart tab opens at once.
void start_info::offer_hearts() {
    using logic::reward::reward_enum;
    const auto& box = logic::message::message_manager::getInstance().data();
    const bool hearts_wait = std::any_of(box.begin(), box.end(), [](const auto& in_message) {
        return reward_enum::TYPE_HEART == in_message.type() || reward_enum::TYPE_HEART_UNLIMITED == in_message.type();
    });
    auto heart_tab = [] { logic::shop::shop_manager::getInstance().show_shop(logic::shop::shop_enum::TAB_HEART); };
    if (!hearts_wait) {
        heart_tab();
        return;
    }
    using ui::popups::common::common_popup;
    using ui::popups::common::common_popup_btn_data;
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    popups.show_common_popup(
        logic::lang::text_of(logic::lang::lang_enum::TXT_USE_MSG_HEART_CONFIRM),
        {std::make_shared<common_popup_btn_data>(common_popup::BTN_CANCEL, heart_tab),
         std::make_shared<common_popup_btn_data>(common_popup::BTN_OK, [] {
             ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_MESSAGE);
         })});
}

void start_info::send_game_start() {
    auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
    const logic::stage_data::info::stage_info_data* record = progress.get_data(current_stage_->index());
    const logic::game::run_stage stage{record->level(), record->depth()};
    if (!logic::game::game_connect_manager::getInstance().send_game_start(&stage)) {
        did_click_ = false;
        offer_hearts();
        return;
    }
    is_start_ = true;
    if (logic::stage_data::stage_data_manager::getInstance().is_tutorial_stage(record->level()))
        next_step();
    else
        play_heart_ani();
}

void start_info::play_heart_ani() {
    if (!img_heart_) {
        next_step();
        return;
    }
    img_heart_->set_position(0, 0);
    img_heart_->set_alpha(1);
    img_heart_->set_visible(true);
    heart_tween_ = std::make_shared<rt::tween>(img_heart_, HEART_SECONDS, rt::transition::sine_ease_out);
    const auto path = rt::bezier_path::through({0, 0}, {200, 200}, {heart_to_x_, heart_to_y_});
    std::weak_ptr<rt::image> heart = img_heart_;
    path.animate_on(*heart_tween_, {[heart](double in_x) {
                                        if (auto image = heart.lock()) image->set_x(in_x);
                                    },
                                    [heart](double in_y) {
                                        if (auto image = heart.lock()) image->set_y(in_y);
                                    },
                                    {}});
    heart_tween_->animate(rt::props::alpha(img_heart_), 0.5);
    std::weak_ptr<start_info> me = self<start_info>();
    heart_tween_->on_complete([me] {
        auto popup = me.lock();
        if (!popup) return;
        if (popup->img_heart_) popup->img_heart_->set_visible(false);
        popup->next_step();
    });
    rt::juggler::main().add(heart_tween_);
}

void start_info::next_step() {
    if (!is_start_) {
        next_step_hide();
        return;
    }
    if (did_start_) return;
    did_start_ = true;
    hide(true);
    start();
}

void start_info::next_step_hide() {
    if (STEP_ITEM == current_step_) {
        set_step(STEP_MISSION, false);
        return;
    }
    did_click_ = true;
    hide(true);
    if (!is_over_world_map()) logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

void start_info::start() {
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    stages.set_current_stage_play_count(stages.current_stage_play_count() + 1);
    stages.set_current_stage(current_stage_);
    logic::world::world_manager& worlds = logic::world::world_manager::getInstance();
    worlds.set_current_world_info(world_index_);
    // The stage's story or lesson starts before the run does, so the run
    // opens in the lesson's own first state.
    if (logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get(); lessons && current_stage_)
        lessons->check_start_story_when_game_ready(worlds.current_world(), current_stage_->index());
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
}

void start_info::on_click_close() {
    if (did_click_) return;
    is_start_ = false;
    play_button_sound();
    next_step();
}

void start_info::touch_outside() {
    if (did_click_) return;
    is_start_ = false;
    next_step();
}

bool start_info::is_inside(double in_x, double in_y) const {
    if (in_y > logic::enums::HEIGHT - BOTTOM_BAND) return true;
    return popup::is_inside(in_x, in_y);
}

bool start_info::hide(bool in_use_tween) {
    if (!popup::hide(in_use_tween)) return false;
    stop_listening();
    auto& popups = popup_manager::getInstance();
    if (!is_over_world_map()) popups.hide(popup_enums::POPUP_STAT);
    logic::world::world_manager::getInstance().show_worldmap_obj();
    popups.hide(popup_enums::POPUP_RANKING);
    return true;
}

void start_info::onShow() {
    logic::world::world_manager::getInstance().hide_worldmap_obj();
    popup_manager::getInstance().show(
        popup_enums::POPUP_RANKING,
        rt::payload(rt::payload_record{{"center_popup_index", static_cast<std::int64_t>(KIND)},
                                       {"stage_index", static_cast<std::int64_t>(stage_index_)}}));
}

void start_info::onHide() {
    if (ready_mission_) ready_mission_->hide();
    if (ready_item_) ready_item_->hide();
    if (btn_tween_) btn_tween_->stop(true);
    popup::onHide();
}

void start_info::stop_listening() {
    maintenance_listener_ = {};
    suggest_listener_ = {};
}

#ifdef KOLU_DEBUG_TOOLS
void start_info::init_pass_button() {
    if (!conf::is_debug()) return;
    std::weak_ptr<start_info> me = self<start_info>();
    btn_clear_ = util::init_text_btn(
        group_, util::common_texture("btn/btn_type4"),
        [me](rt::event&) {
            if (auto popup = me.lock()) popup->on_click_pass();
        },
        "PASS", PASS_X, START_Y, 0, 0, PASS_SIZE, PASS_SIZE, PASS_TEXT_SIZE, PASS_TEXT_COLOR);
    if (!btn_clear_) return;
    btn_clear_->set_btn_width(PASS_SIZE);
    btn_clear_->set_btn_height(PASS_SIZE);
    btn_clear_->set_v_align(rt::v_align::center);
    btn_clear_->set_h_align(rt::h_align::center);
}

// Books the stage as cleared with one star, then goes on to the next
// stage's start as the success screen's next button does.
void start_info::on_click_pass() {
    if (did_click_ || !current_stage_) return;
    auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
    const logic::stage_data::info::stage_info_data* record = progress.get_data(current_stage_->index());
    if (0 < record->star()) return;
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    auto& worlds = logic::world::world_manager::getInstance();
    stages.set_current_stage(current_stage_);
    // The world's stars are booked on the current world: the stage's own.
    worlds.set_current_world_info(world_index_);
    const std::int32_t world_level = worlds.current_world_level();
    debug_pass::book_clear(static_cast<std::uint32_t>(std::max(0, world_level)), record->level(), record->depth());
    did_click_ = true;
    is_start_ = false;
    hide(true);
    play_button_sound();
    stages.dispatch_refresh_stage();
    std::int32_t next_world = world_index_;
    if (stages.is_boss_stage(static_cast<std::int32_t>(current_stage_->index()))) {
        auto& infos = logic::world::info::world_info_manager::getInstance();
        next_world = infos.get_index(static_cast<std::uint32_t>(world_level + 1));
        // A locked next world waits for its book on the map.
        if (0 <= next_world && !infos.did_unlock(static_cast<std::uint32_t>(next_world))) return;
    }
    // The opening may reuse this popup: nothing of it is touched after.
    logic::game::game_manager::getInstance().show_start_info_popup(next_world, stages.next_stage_index(), false);
}
#endif

bool start_info::clear() {
    stop_listening();
    if (heart_tween_) rt::juggler::main().remove(heart_tween_.get());
    heart_tween_.reset();
    if (btn_tween_) btn_tween_->clear();
    btn_tween_.reset();
    if (ready_mission_) ready_mission_->clear();
    ready_mission_ = util::clear_sprite(ready_mission_);
    if (ready_item_) ready_item_->clear();
    ready_item_ = util::clear_sprite(ready_item_);
    if (btn_start_) btn_start_->clear();
    btn_start_ = util::clear_sprite(btn_start_);
    btn_close_ = util::clear_sprite(btn_close_);
#ifdef KOLU_DEBUG_TOOLS
    if (btn_clear_) btn_clear_->clear();
    btn_clear_ = util::clear_sprite(btn_clear_);
#endif
    img_deco_ = util::clear_img(img_deco_, false);
    img_heart_ = util::clear_img(img_heart_, false);
    current_stage_ = nullptr;
    world_index_ = -1;
    stage_index_ = -1;
    help_type_ = logic::help::help_enum::TYPE_NONE;
    need_show_move_limit_help_ = false;
    is_start_ = false;
    did_start_ = false;
    prev_step_ = current_step_ = STEP_NONE;
    open_helps_ = 0;
    return popup::clear();
}

}  // namespace ui::popups::start_info
