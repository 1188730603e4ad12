// What the shown game screen does on the bus events that come from
// outside the run: the revival bought in the offer, the fail path (upload
// once, then the stage pass or the fail form), the stage pass bought, the
// back key and the application going away (both pause like the pause
// button), the music asked back, the popups that resume the run, the run
// ended from outside, and leaving for the world map.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "conf.h"
#include "logic/EventIDManager.h"
#include "logic/achievement/achievement_manager.h"
#include "logic/Session.h"
#include "logic/card/card_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/game/game_bus.h"
#include "logic/game/game_end_data.h"
#include "logic/game/game_enum.h"
#include "logic/stage_data/connect_manager.h"
#include "loading/loading_manager.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/pet/pet_list.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/game_ui/hud/btm/hud_btm.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/result/fail/form_fail_gpu.h"
#include "stages/game/result/revival/chance_abstract.h"
#include "stages/game/result/success/form_success.h"
#include "stages/game/result/survival/form_survival.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/reward/state_show_reward_popup.h"
#include "stages/game/state/game_end/state_move_succ_hero.h"
#include "stages/game/state/game_end/state_move_succ_hero_with_reward.h"
#include "stages/game/state/game_end/state_result.h"
#include "stages/game/state/ready/state_item_appear.h"
#include "stages/game/state/ready/state_ready_chaser_appear.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/ready/state_ready_running_appear.h"
#include "stages/game/state/ready/state_ready_survival.h"
#include "stages/game/state/state_charge.h"
#include "tutorial/logic/tutorial_enum.h"
#include "tutorial/logic/tutorial_manager.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"
#include "ui/popups/stage_pass/stage_pass.h"
#include "ui/popups/survival_ready/survival_ready.h"

namespace stages::game {

namespace {

// Every bus event carries its value under this key.
constexpr const char* KEY_DATA = "data";
// The curtain fades in over this long before the world map comes.
constexpr double WORLDMAP_CURTAIN_SEC = 1;

std::int64_t event_value(const rt::event& in_event) {
    return in_event.data[KEY_DATA].as_int(0);
}

}  // namespace

void stage_field::add_bus_events() {
    rt::event_dispatcher& bus = logic::game::game_bus::getInstance();
    using logic::EventIDManager;
    using logic::game::game_enum;
    const auto on = [this, &bus](const char* in_name, auto in_handler) {
        show_listeners_.push_back(bus.add_listener(in_name, std::move(in_handler)));
    };
    on(EventIDManager::REVIVAL, [this](rt::event& in_event) { on_revival(in_event); });
    on(EventIDManager::SHOW_FAIL_POPUP, [this](rt::event&) { on_show_fail_popup(); });
    on(game_enum::EVENT_TOUCH_BACK_BTN, [this](rt::event&) { on_touch_back(); });
    on(game_enum::EVENT_DEACTIVATE, [this](rt::event&) { on_deactivate(); });
    on(game_enum::EVENT_HIDE_CHANCE_POPUP, [this](rt::event&) { on_hide_chance_popup(); });
    on(game_enum::EVENT_CLEAR_CHANCE_POPUP, [this](rt::event&) { on_clear_chance_popup(); });
    on(game_enum::EVENT_PLAY_BGM, [this](rt::event&) { on_play_bgm(); });
    on(game_enum::EVENT_RESUME, [this](rt::event&) { on_resume(); });
    on(EventIDManager::BACK, [this](rt::event&) { on_back(); });
    on(game_enum::EVENT_DEAD, [this](rt::event& in_event) { on_dead(in_event); });
    on(game_enum::EVENT_HIDE_NEW_ITEM_POPUP, [this](rt::event&) { on_hide_new_item_popup(); });
    on(game_enum::EVENT_STAGE_BUY, [this](rt::event& in_event) { on_stage_buy(in_event); });
    on(game_enum::EVENT_START_SERVER_MODE, [this](rt::event&) { on_start_server_mode(); });
}

// --- The revival -----------------------------------------------------------

void stage_field::on_revival(const rt::event& in_event) {
    if (!brain_) return;
    if (logic::enums::DEAD_REASON_OUT_OF_SIGHT_RUNAWAY == static_cast<int>(game_data().dead_reason()) &&
        runaway_list_) {
        runaway_list_->show();
        runaway_list_->set_pos_y_to_center();
        update_runaway_ui();
    }
    use_chance(static_cast<std::uint32_t>(std::max<std::int64_t>(0, event_value(in_event))));
    if (auto* machine = state_machine()) machine->change_state(&state::state_charge::getInstance());
}

// Score, gold, distance, chapter, mission counts, the dead reason and the
// finish line stay as they were.
bool stage_field::use_chance(std::uint32_t in_moves) {
    if (!brain_) return true;
    auto& run = game_data();
    if (chance_scene_) chance_scene_->clear();
    set_visible_ui(true);
    if (auto* counter = combo()) counter->reset();
    run.set_revival_count(run.revival_count() + 1);
    if (auto* bar = item_group()) {
        bar->refresh();
        bar->show();
    }
    if (hero_) {
        hero_->reset();
        hero_->check_show_shield_item(false);
        hero_->update_current_tile_y();
    }
    // Placed behind her where the reset put her: the run is still in its
    // end state, in which the chaser's own follow does nothing.
    if (chaser_) {
        chaser_->reset();
        if (hero_) chaser_->update_pos(hero_->x(), hero_->y(), true);
        chaser_->show();
    }
    if (pet_list_) pet_list_->show();
    auto& sounds = sound::SoundManager::getInstance();
    sounds.play_bgm(sounds.find_game_bgm());
    add_move_count(in_moves);
    return true;
}

// --- The fail path and the stage pass --------------------------------------

void stage_field::on_show_fail_popup() {
    if (!brain_) return;
    if (!did_upload_fail_) {
        did_upload_fail_ = true;
        brain().update_data_after_game_end();
    }
    if (game_data().is_survival_mode()) {
        if (result_scene_) result_scene_->show_result_survival(brain().shared_game_data());
        return;
    }
    if (check_show_stage_pass_popup()) return;
    if (result_scene_) result_scene_->show_result_fail(brain().shared_game_data());
}

bool stage_field::check_show_stage_pass_popup() {
    if (!ui::popups::stage_pass::stage_pass::is_due()) return false;
    return ui::popup::gpu::popup_manager::getInstance().show(ui::popup::gpu::popup_enums::POPUP_STAGE_PASS);
}

void stage_field::on_stage_buy(const rt::event& in_event) {
    if (!brain_) return;
    const rt::payload& bought = in_event.data[KEY_DATA];
    if (!bought.has(logic::stage_data::connect_manager::KEY_SCORE)) {
        on_show_fail_popup();
        return;
    }
    const auto score = static_cast<std::int32_t>(bought[logic::stage_data::connect_manager::KEY_SCORE].as_int(0));
    game_data().make_game_end_data_pass(score);
    if (result_scene_) {
        const auto run = brain().shared_game_data();
        result_scene_->show_result_success(std::shared_ptr<logic::game::game_end_data>(run, &run->game_end_data()));
    }
    if (chance_scene_) chance_scene_->clear();
}

void stage_field::on_hide_chance_popup() {
    if (chance_scene_) chance_scene_->hide();
}

void stage_field::on_clear_chance_popup() {
    if (chance_scene_) chance_scene_->clear();
}

// --- Pause, music, resume --------------------------------------------------

// The back key and leaving the application: never in the run's end, and a
// run already paused (its pause or help popup open) stays as it is. Unlike
// the pause button they pause during a lesson too; the popup's exit ends it.
bool stage_field::pause_by_hud() {
    auto* bar = ui_scene_ ? ui_scene_->hud_btm() : nullptr;
    if (!brain_ || !bar || !bar->can_pause_run() || game_data().is_pause()) return false;
    return bar->set_pause();
}

// The back key gives the popup on top its close (or cancel) first, as on
// every screen: the survival start screen, its random box, the lobby's
// league notices, a tip; under the popups, the run's revival offer and
// its result forms, which the screen holds itself. On the survival lobby
// it closes the reward table or the grade guide, as the lobby's close
// does; on the lobby's page itself, and with nothing open, it pauses the
// run (the lobby leaves the key to the game screen); a pause already open
// stays, as it closes only by resume or exit.
void stage_field::on_touch_back() {
    auto top = ui::popup::gpu::popup_manager::getInstance().top_open_popup();
    if (top && ui::popup::gpu::popup_enums::POPUP_SURVIVAL_READY == top->kind()) {
        const auto lobby = std::dynamic_pointer_cast<ui::popups::survival_ready::survival_ready>(top);
        if (lobby && lobby->is_panel_open() && lobby->close_by_back()) return;
    } else if (top ? top->close_by_back() : close_own_popup_by_back()) {
        return;
    }
    pause_by_hud();
}

// The result form above the revival offer, each only while shown, and
// only in the result state, which shows them.
bool stage_field::close_own_popup_by_back() {
    auto* machine = state_machine();
    if (!machine || machine->current_state() != &state::game_end::state_result::getInstance()) return false;
    std::vector<ui::popup::gpu::popup*> own;
    if (result_scene_ && result_scene_->visible())
        own = {result_scene_->result_success(), result_scene_->result_fail(), result_scene_->result_survival()};
    if (chance_scene_ && chance_scene_->visible()) own.push_back(chance_scene_->revival().get());
    for (auto* form : own)
        if (form && form->close_by_back()) return true;
    return false;
}

void stage_field::on_deactivate() {
    if (!brain_ || brain().is_dont_show_pause_popup_mode()) return;
    pause_by_hud();
}

// A closed help popup or the item guide's end; the pause itself refuses
// while the item guide still runs.
void stage_field::on_resume() {
    if (brain_) set_is_pause(false);
}

void stage_field::on_play_bgm() {
    auto* machine = state_machine();
    const auto* current = machine ? machine->current_state() : nullptr;
    if (!current) return;
    auto& sounds = sound::SoundManager::getInstance();
    namespace ready = state::ready;
    if (current == &state::game_end::state_result::getInstance()) {
        sounds.play_bgm(sound::sound_enum::BGM_OUTGAME);
        return;
    }
    if (current == &ready::state_ready_chaser_appear::getInstance() ||
        current == &ready::state_ready_run::getInstance() ||
        current == &ready::state_ready_running_appear::getInstance() ||
        current == &ready::state_item_appear::getInstance()) {
        sounds.stop_bgm(false);
        return;
    }
    sounds.play_bgm(sounds.find_game_bgm());
}

// --- The run ended from outside; the reward popup closed --------------------

void stage_field::on_dead(const rt::event& in_event) {
    if (!brain_) return;
    set_game_end(static_cast<std::uint32_t>(std::max<std::int64_t>(0, event_value(in_event))));
}

// The end stories that show the stage's reward themselves (world 5's
// boss, world 6's flower, its way to the nightmare and its boss) go on when
// its popup closes, wherever the run stands. Otherwise only the reward
// popup's step waits for it: the walk off the top follows (world 2's story
// goes on carrying its gold box), and a new-item popup closing at any
// other moment (the success form's queue shows them too) leaves the run
// where it is.
void stage_field::on_hide_new_item_popup() {
    using E = ::tutorial::logic::tutorial_enum;
    auto& lessons = ::tutorial::logic::tutorial_manager::getInstance();
    for (const std::uint32_t story : {E::TYPE_WORLD5_END, E::TYPE_WORLD6_FIND_FLOWER, E::TYPE_WORLD6_GO_NIGHTMARE,
                                      E::TYPE_WORLD6_END_RESULT}) {
        if (!lessons.is_playing(story)) continue;
        lessons.next_step();
        return;
    }
    auto* machine = state_machine();
    if (!machine || machine->current_state() != &state::game_end::reward::state_show_reward_popup::getInstance()) return;
    if (lessons.is_playing(E::TYPE_WORLD2_END))
        machine->change_state(&state::game_end::state_move_succ_hero_with_reward::getInstance());
    else
        machine->change_state(&state::game_end::state_move_succ_hero::getInstance());
}

void stage_field::on_start_server_mode() {
    conf::set_use_server(true);
    logic::Session::getInstance().initialize();
}

// --- Leaving -----------------------------------------------------------------

void stage_field::on_back() {
    // What this run held back counts now; after a settled result there is
    // nothing left to count.
    logic::achievement::achievement_manager::getInstance().add_reserved_value();
    if (!brain_) return;
    if (game_data().is_survival_mode() && !brain().is_survival_ready_mode() && !brain().is_end_mode()) {
        // A survival run goes back to its lobby, without its start popup.
        state::ready::state_ready_survival::getInstance().set_need_show_start_popup(false);
        logic::game::game_bus::dispatch_event(logic::game::game_enum::EVENT_START);
        return;
    }
    logic::dress_room::full_set::full_set_manager::getInstance().reset_trial();
    using ui::popup::gpu::popup_enums;
    auto& popups = ui::popup::gpu::popup_manager::getInstance();
    for (unsigned kind : {popup_enums::POPUP_HELP, popup_enums::POPUP_START_INFO, popup_enums::POPUP_SURVIVAL_READY,
                          popup_enums::POPUP_SURVIVAL_LEVEL, popup_enums::POPUP_SURVIVAL_LEVEL_DETAIL,
                          popup_enums::POPUP_SURVIVAL_START_INFO})
        popups.hide(kind);
    enter_worldmap();
    // A card worn for this run only goes.
    logic::card::card_manager::getInstance().refresh_equip();
}

bool stage_field::enter_worldmap() {
    set_touchable(false);
    std::weak_ptr<stage_field> me = self<stage_field>();
    loading::loading_manager::getInstance().show_curtain(
        true,
        [me] {
            if (!me.lock()) return;
            using common_lib::stage::stage_manager;
            stage_manager::getInstance()->hold_loading_tuto();
            stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_WORLD);
        },
        WORLDMAP_CURTAIN_SEC, me);
    return true;
}

}  // namespace stages::game
