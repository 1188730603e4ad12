/*
 * Runs the popup that leads from a stage's missions through its booster items into the run. show
 * subscribes to the session and the game bus and set_info resets the opening; each start press
 * then either moves to the item step or goes through show_help to send_game_start. next_step is
 * the shared exit: is_start_ decides whether it raises the start event or steps back. did_click_
 * blocks presses while a start or a closing is under way, did_start_ lets the start event out once
 * per opening, and help_generation_ ties help callbacks to the press that opened them. Callbacks
 * hold the popup weakly, so they do nothing once it is gone.
 */
#include "ui/popups/start_info/start_info.h"

#include <algorithm>

#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/Session.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_enum.h"
#include "logic/game/game_manager.h"
#include "logic/help/help_manager.h"
#include "logic/help/itutorial_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/random_box/random_box_manager.h"
#include "logic/shop/package_manager.h"
#include "logic/stage_data/connect_manager.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/world/info/world_info_manager.h"
#include "logic/world/world_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_factory.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/start_info/debug_pass.h"
#include "ui/popups/start_info/start_target.h"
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
constexpr double DECO_OVERLAP = 14;
#ifdef KOLU_DEBUG_TOOLS
// The debug PASS stands left of the start button.
constexpr double PASS_SIZE = 100;
// 137 - 100 - 10 = 27, which leaves a gap of 10 before the start button's mission place.
constexpr double PASS_X = START_X_MISSION - PASS_SIZE - 10;
constexpr unsigned PASS_TEXT_SIZE = 26;
constexpr unsigned PASS_TEXT_COLOR = 0xFFFFFF;
#endif

}  // namespace

start_info::start_info() : start_popup(BOTTOM_BAND, "popups/start_info_new/") { set_removed_when_hidden(); }

start_info::~start_info() { stop_listening(); }

void start_info::install() {
    ui::popup::gpu::popup_factory::getInstance().add_kind<start_info>(KIND);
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

    init_start_button(START_X_MISSION, START_Y);
    init_close_button(CLOSE_X_MISSION, CLOSE_Y);
#ifdef KOLU_DEBUG_TOOLS
    init_pass_button();
#endif
    // The tween takes the button itself, so it has to be made after init_start_button.
    btn_tween_ = std::make_unique<ui::tween::tween_scale_repeat>(btn_start_, 0.98, 1.03, 1.0, START_X_MISSION, START_Y);

    init_heart();
    complete_init();
}

void start_info::complete_init() {
    popup::complete_init();
    refresh_pos(0, STRIP_ROOM);
    // The heart lands on the start button at its first-step place.
    aim_heart(START_X_MISSION, START_Y);
}

void start_info::on_build_failed() { popup::on_build_failed(); }

bool start_info::show(const rt::payload& in_obj) {
    // Nothing is subscribed or reset before the target is accepted; set_info below dereferences
    // current_stage_ without a check of its own.
    if (!show_target(in_obj)) return false;
    if (!start_target::is_over_world_map()) remove_click_event();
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
            // The offer may go away after a start is already marked; is_start_ then keeps this
            // from sending another one.
            if (popup && !popup->is_start_) popup->send_game_start();
        });
    set_info();
    // A story stage's start lets go of a drawn box not yet used (the box in
    // use stays in force): the server keeps the pick and gives it back at
    // the next survival start. Offline the store holds the only copy of a
    // box paid for, so it stays.
    if (session.did_login()) logic::random_box::random_box_manager::getInstance().reset_pick();
    // The request goes out after its listener is in place, so the reply finds a handler that can
    // switch the start button.
    session.send_maintenance_req();
    return true;
}

// Brings a new opening back to its first state. Raising the generation and zeroing open_helps_
// cuts off prompts left from an earlier opening: their callbacks no longer match and can't start
// this stage.
void start_info::set_info() {
    is_start_ = false;
    did_start_ = false;
    ++help_generation_;
    open_helps_ = 0;
    help_type_ = start_help::mission_help_type(*current_stage_);
    // This takes the mission help just worked out, so the two lines can't be swapped. Both results
    // hold for the whole opening, while show_help checks again at each press which helps are still
    // unseen.
    need_show_move_limit_help_ = start_help::need_show_move_limit_help(*current_stage_, help_type_);
    if (btn_tween_) btn_tween_->start();
    if (!start_target::is_over_world_map()) popup_manager::getInstance().show(popup_enums::POPUP_STAT);
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    stages.set_current_stage_play_count(0);
    auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
    logic::stage_data::info::stage_info_data* record = progress.get_data(current_stage_->index());
    // The play count is asked for only when the player is logged in and the stage has no star yet;
    // otherwise the 0 set above stands and start makes it 1.
    if (0 == record->star() && logic::Session::getInstance().did_login())
        logic::stage_data::connect_manager::getInstance().send_get_play_count_req(
            record->level(), static_cast<std::int32_t>(record->depth()));
    set_step(STEP_MISSION, true);
}

void start_info::place_buttons() {
    const bool mission = STEP_MISSION == current_step_;
    if (btn_start_) btn_start_->set_x(mission ? START_X_MISSION : START_X_ITEM);
    if (btn_close_) btn_close_->set_x(mission ? CLOSE_X_MISSION : CLOSE_X_ITEM);
    // The tween was given the button's place when it was built, so a move of the button, such as
    // from 137 to 149 for the item step, has to be passed on to it too.
    if (btn_tween_) btn_tween_->set_target(mission ? START_X_MISSION : START_X_ITEM, START_Y);
}

// Fills the new step before it appears and swaps the two panels. The swap is immediate on show or
// when the item step was not the one before; otherwise the old panel's hide animation ends first
// and its callback brings in the new one.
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
                // The player may have changed step again while the animation ran. Without this
                // check a late callback would show the missions over the item step.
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
            // The same guard for the other direction: a quick close during the animation has
            // already set STEP_MISSION.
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

// The first press only moves to the item step and leaves did_click_ false, so a second press can
// start. On the item step did_click_ is set before show_help, which may send the start at once.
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

// Opens the due prompts and counts those the help manager accepts; the start waits until the last
// of them closes. Each press takes a new generation, so a press made while prompts are still open
// leaves the callbacks of the older ones without effect.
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
    // With prompts open the buttons answer again, so the player can still close the popup or press
    // start anew; on_help_closed sets the guard again once the start goes on.
    did_click_ = false;
}

void start_info::on_help_closed(std::uint64_t in_generation) {
    // The zero check also keeps the unsigned counter from wrapping below 0 when a callback comes
    // after a reset.
    if (in_generation != help_generation_ || 0 == open_helps_) return;
    // With two prompts accepted, the first closing leaves 1 and returns; the second reaches 0 and
    // sends the start.
    if (0 != --open_helps_) return;
    did_click_ = true;
    send_game_start();
}

void start_info::send_game_start() {
    auto& progress = logic::stage_data::info::stage_info_manager::getInstance();
    const logic::stage_data::info::stage_info_data* record = progress.get_data(current_stage_->index());
    // When send_start returns false, neither the heart nor the next step follows.
    if (!send_start(logic::game::run_stage{record->level(), record->depth()})) return;
    // A tutorial stage skips the heart animation and goes to next_step directly.
    if (logic::stage_data::stage_data_manager::getInstance().is_tutorial_stage(record->level()))
        next_step();
    else
        play_heart_ani();
}

// Reached both by a start and by the close button. Without is_start_ it steps back; with it,
// did_start_ is set before hide and start run, so a second call during them returns early.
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
    // Set before the hide so that presses during its animation are ignored.
    did_click_ = true;
    hide(true);
    if (!start_target::is_over_world_map()) logic::game::game_manager::getInstance().dispatch_event(logic::EventIDManager::BACK);
}

void start_info::start() {
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    // The count read here is the one reset by set_info, possibly updated since: from 0 it becomes
    // 1 for a first play.
    stages.set_current_stage_play_count(stages.current_stage_play_count() + 1);
    stages.set_current_stage(current_stage_);
    logic::world::world_manager& worlds = logic::world::world_manager::getInstance();
    // The world has to be set before current_world is read for the lesson below, or the lesson
    // would be looked up for the world chosen earlier.
    worlds.set_current_world_info(world_index_);
    // The stage's story or lesson starts before the run does, so the run
    // opens in the lesson's own first state.
    if (logic::help::itutorial_manager* lessons = logic::help::itutorial_manager::get(); lessons && current_stage_)
        lessons->check_start_story_when_game_ready(worlds.current_world(), current_stage_->index());
    // Raised last, when the stage, its world and its play count are all in place for the
    // listeners.
    logic::game::game_manager::getInstance().dispatch_event(logic::game::game_enum::EVENT_START);
}

void start_info::on_click_close() {
    if (did_click_) return;
    // Clearing the flag makes next_step take the way back instead of the start.
    is_start_ = false;
    play_button_sound();
    next_step();
}

bool start_info::hide(bool in_use_tween) {
    // When the base refuses the hide, nothing below is undone, so the listeners and the side
    // popups stay as they are.
    if (!popup::hide(in_use_tween)) return false;
    stop_listening();
    auto& popups = popup_manager::getInstance();
    // Mirrors set_info, which shows this popup under the same condition; the two tests have to
    // stay alike.
    if (!start_target::is_over_world_map()) popups.hide(popup_enums::POPUP_STAT);
    logic::world::world_manager::getInstance().show_worldmap_obj();
    popups.hide(popup_enums::POPUP_RANKING);
    return true;
}

// Hides the world map's objects and opens the ranking popup for this stage; hide undoes both.
void start_info::onShow() {
    logic::world::world_manager::getInstance().hide_worldmap_obj();
    popup_manager::getInstance().show(
        popup_enums::POPUP_RANKING,
        rt::payload(rt::payload_record{{"center_popup_index", static_cast<std::int64_t>(KIND)},
                                       {"stage_index", static_cast<std::int64_t>(stage_index_)}}));
}

void start_info::onHide() {
    // Both steps are hidden whichever was open, since a swap between them may still be under way.
    if (ready_mission_) ready_mission_->hide();
    if (ready_item_) ready_item_->hide();
    if (btn_tween_) btn_tween_->stop(true);
    popup::onHide();
}

// Assigning empty subscriptions drops the old ones. hide, clear and the destructor all come here,
// so it has to bear being called repeatedly.
void start_info::stop_listening() {
    maintenance_listener_ = {};
    suggest_listener_ = {};
}

#ifdef KOLU_DEBUG_TOOLS
void start_info::init_pass_button() {
    // The build flag alone is not enough: without a debug configuration the button stays null, and
    // clear checks for that.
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
    // A stage that already has a star is left alone, so its clear is not booked again.
    if (0 < record->star()) return;
    auto& stages = logic::stage_data::stage_data_manager::getInstance();
    auto& worlds = logic::world::world_manager::getInstance();
    stages.set_current_stage(current_stage_);
    // The world's stars are booked on the current world: the stage's own.
    worlds.set_current_world_info(world_index_);
    // Read after the world is set above, because it belongs to the current world; a negative level
    // is booked as 0.
    const std::int32_t world_level = worlds.current_world_level();
    debug_pass::book_clear(static_cast<std::uint32_t>(std::max(0, world_level)), record->level(), record->depth());
    did_click_ = true;
    is_start_ = false;
    hide(true);
    play_button_sound();
    stages.dispatch_refresh_stage();
    std::int32_t next_world = world_index_;
    // Only a boss stage leads to another world: after one in a world of level 4, the world of
    // level 5 is looked up. Any other stage keeps world_index_.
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

// Ends the subscriptions and the tween first, so neither acts on the popup while its parts are
// taken down, and leaves the base's parts to clear_parts at the end.
bool start_info::clear() {
    stop_listening();
    if (btn_tween_) btn_tween_->clear();
    btn_tween_.reset();
    if (ready_mission_) ready_mission_->clear();
    ready_mission_ = util::clear_sprite(ready_mission_);
    if (ready_item_) ready_item_->clear();
    ready_item_ = util::clear_sprite(ready_item_);
#ifdef KOLU_DEBUG_TOOLS
    if (btn_clear_) btn_clear_->clear();
    btn_clear_ = util::clear_sprite(btn_clear_);
#endif
    img_deco_ = util::clear_img(img_deco_, false);
    help_type_ = logic::help::help_enum::TYPE_NONE;
    need_show_move_limit_help_ = false;
    did_start_ = false;
    prev_step_ = current_step_ = STEP_NONE;
    // help_generation_ keeps its value on purpose of the count: with no prompts open an old
    // callback does nothing, while restarting from 0 could let its number match a later press.
    open_helps_ = 0;
    return clear_parts();
}

}  // namespace ui::popups::start_info
