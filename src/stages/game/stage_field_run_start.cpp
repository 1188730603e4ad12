// The start of a run and the frame loop: a start waits, from the top, until
// the intro and the background of the stage's world are ready, then resets
// every object of the visit, takes the stage's settings and hands over to
// the run controller's opening; each frame then runs the current play
// state, and the play states call the updates below in a fixed order.
#include <cmath>
#include <memory>

#include "common_lib/stage/stage_enum.h"
#include "common_lib/stage/stage_manager.h"
#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/game/game_manager.h"
#include "logic/lang/lang_enum.h"
#include "logic/lang/lang_manager.h"
#include "logic/stage_data/data/stage_data.h"
#include "logic/stage_data/info/stage_info_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/stage_data/stage_data_manager.h"
#include "logic/survival/survival_manager.h"
#include "logic/user/user_data.h"
#include "logic/world/world_manager.h"
#include "loading/loading_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_info_manager.h"
#include "logic/item/item_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/monster_list.h"
#include "obj/monster/monster_manager.h"
#include "obj/pet/pet_list.h"
#include "obj/wall/wall_manager.h"
#include "runtime/core/loop.h"
#include "sound/SoundManager.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/bg/bg_list.h"
#include "stages/game/effect/pet_effect.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/gate.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/remain_get_item/remain_group.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/game_ui/remain_ui.h"
#include "stages/game/game_ui/start_mission/mission.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/scene/bg_scene.h"
#include "stages/game/scene/chance_scene.h"
#include "stages/game/scene/result_scene.h"
#include "stages/game/scene/scene.h"
#include "stages/game/scene/ui_scene.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_charge.h"
#include "ui/figure/friend/friend_list.h"
#include "ui/popup/gpu/popup_enums.h"
#include "ui/popup/gpu/popup_manager.h"

namespace stages::game {

namespace {

using logic::stage_data::stage_data_enum;
using logic::stage_data::stage_data_manager;

// The music fades out under the opening.
constexpr double BGM_FADE_OUT_SEC = 2;
// The boss stands in one of the first six columns.
constexpr int BOSS_COLUMNS = 6;
constexpr std::uint32_t BOSS_KIND = 0;
constexpr std::uint32_t RUNAWAY_KIND = 0;

const logic::stage_data::data::stage_data* current_stage() { return stage_data_manager::getInstance().current_stage(); }

}  // namespace

// --- Starting a run -----------------------------------------------------

bool stage_field::start_game() {
    // Nothing of the run is reset before start_game_internal(), so a call that stops early because
    // the intro or the background answered false can be made again from the top. The scene stays
    // hidden in the meantime.
    if (!brain_ || !scene_) return false;
    ui::popup::gpu::popup_manager::getInstance().hide(ui::popup::gpu::popup_enums::POPUP_RANKING);
    scene_->hide();
    set_visible(false);
    const bool survival = stage_data_manager::getInstance().is_current_stage_survival_mode();
    // A survival run does not ask for the current world; it takes the intro and background of
    // level 1.
    const std::int32_t world_level = survival ? 1 : logic::world::world_manager::getInstance().current_world_level();
    if (world_level < 0) {
        // Without a world there is neither intro nor background to wait
        // for: the player goes back to the world map and is told.
        rt::liveness_watch watch = visit_life_.watch();
        // Posted to the loop instead of run at once, so the stage is not changed while
        // start_game() is still running in it. The watch turns false when the visit is over, and
        // then neither the popup nor the change happens.
        rt::loop::current().post([watch] {
            if (!watch) return;
            ui::popup::gpu::popup_manager::getInstance().show_common_popup(
                logic::lang::text_of(logic::lang::lang_enum::TXT_ERROR));
            common_lib::stage::stage_manager::getInstance()->change_stage(common_lib::stage::stage_enum::ID_WORLD);
        });
        return false;
    }
    if (!set_intro(world_level, survival)) return false;
    if (!change_bg(world_level, 0)) return false;
    // Reached only after both intro and background have answered true, so the curtain does not
    // open on a stage that is still loading.
    loading::loading_manager::getInstance().hide_curtain(true);
    start_game_internal();
    return true;
}

// Sets up one run in an order that matters: reset() clears the run's data, the stage's settings
// are then written into it, the start boosters and the runaway follow because they ask about those
// settings, and the controller's opening comes once all is in place. A run still in its opening is
// left alone with false, so a second start cannot reset it midway.
bool stage_field::start_game_internal() {
    if (!brain_ || brain().is_ready_mode()) return false;
    scene_->show();
    set_visible(true);
    set_touchable(true);
    reset();
    if (chance_scene_) chance_scene_->hide();
    if (result_scene_) result_scene_->hide();
    set_visible_ui(false);
    show_intro();
    if (auto* backgrounds = bg()) backgrounds->show();
    if (hero_) hero_->set_idle_ani();
    if (chaser_) chaser_->show();
    if (pet_list_) pet_list_->refresh();
    // Cleared before use_item_when_game_start() below, so that boosters used at the start keep
    // their marks.
    logic::item::item_info_manager::getInstance().reset_did_used();
    if (auto* bar = item_group()) bar->refresh();
    logic::user::user_data::getInstance().calc_tile_effect_type();
    game_data().calc_combo_default_score();
    reset_stage_info();
    use_item_when_game_start();
    set_level(0);
    set_fever_level(0);
    if (tile_list_) {
        tile_list_->hide();
        tile_list_->remove_touch_event();
    }
    check_show_runaway();
    sound::SoundManager::getInstance().stop_bgm(true, BGM_FADE_OUT_SEC);
    brain().set_start_game_state();
    logic::stage_data::info::stage_info_manager::getInstance().set_recent_play_level(
        stage_data_manager::getInstance().current_stage_lv());
    return true;
}

// Brings the objects of the visit back to their starting state. They live on from run to run, so
// whatever is left out here carries over into the next one. Objects that do not exist are skipped.
void stage_field::reset() {
    set_y(0);
    set_is_pause(false);
    did_upload_fail_ = false;
    game_data().set_is_game_start(false);
    if (tile_list_) tile_list_->reset();
    set_fps(FPS_NORMAL);
    if (hero_) hero_->reset();
    if (monster_list_) monster_list_->reset();
    if (boss_list_) boss_list_->reset();
    // The runaways are reset to 0 here and removed by clear() a little further down;
    // check_show_runaway() makes a new one if the stage calls for it.
    if (runaway_list_) runaway_list_->reset(0);
    if (chaser_) chaser_->reset();
    if (gate_) gate_->hide();
    if (friend_list_) friend_list_->hide();
    if (runaway_list_) runaway_list_->clear();
    if (bg_scene_) bg_scene_->reset();
    if (ui_scene_) ui_scene_->reset();
    game_data().reset();
    obj::wall::wall_manager::getInstance().reset();
    obj::monster::monster_manager::getInstance().reset();
}

// --- The stage's settings ---------------------------------------------------

bool stage_field::reset_stage_info() {
    const auto* stage = current_stage();
    if (!stage || !brain_) return false;
    auto& run = game_data();
    // The run's data takes the stage first, because the move count just below and later questions
    // about the kind of stage are answered from it.
    run.set_stage_info(stage);
    const std::int32_t moves = run.current_stage_move_count();
    if (hero_) hero_->set_move_count(moves);
    if (ui_scene_ && ui_scene_->move_count_big()) ui_scene_->move_count_big()->set_count(moves);
    // A survival stage leaves here: the top HUD's stage info and the targets are not filled in for
    // it.
    if (stage_data_enum::BASE_TYPE_SURVIVAL_MODE == stage->base_type()) return reset_stage_info_survival();
    if (auto* top = hud_top()) top->set_info(stage);
    if (auto* panel = mission())
        panel->set_stage_info(stage, &run.clear_condition_tile_dic(), moves, run.is_trial_stage(),
                              run.current_stage_clear_type());
    reset_stage_info_target();
    // The factor between the board's travel and the background's; update_move() multiplies by it
    // in each frame.
    bg_move_offset_ = BG_MOVE_OFFSET_STAGE_MODE;
    return true;
}

// The survival bar and the start mission show the player's chosen level;
// the run's own survival level starts at 1 and rises with the chapters.
bool stage_field::reset_stage_info_survival() {
    const std::uint32_t chosen = logic::survival::survival_manager::getInstance().current_level();
    if (auto* bar = hud_survival()) bar->set_info(chosen);
    if (auto* panel = mission()) panel->set_survival_info(chosen);
    bg_move_offset_ = BG_MOVE_OFFSET_SURVIVAL_MODE;
    // The run's level and the wall texture go back to 1 together, so walls of a higher level from
    // an earlier run do not stay up.
    if (brain_) game_data().set_survival_mode_level(1);
    logic::world::world_manager::getInstance().refresh_survival_wall_texture_name(1);
    return true;
}

// Fills the target display and counts its entries for the layout. A chase takes one entry, a
// tile-breaking stage adds its tiles after it, and a stage that is neither shows the score for its
// first star as the one entry.
bool stage_field::reset_stage_info_target() {
    const auto* stage = current_stage();
    auto* targets = remain_get_item_group();
    auto* top = hud_top();
    if (!stage || !targets || !top || !brain_) return false;
    const auto& tiles = game_data().clear_condition_tile_dic();
    const bool chase = stage_data_enum::is_chase_mode(stage->base_type());
    std::uint32_t count = 1;
    if (stage_data_enum::CLEAR_TYPE_BREAK_TILE == stage->type()) {
        count = 0;
        if (chase) {
            targets->push_chase_data();
            count = 1;
        }
        // Takes the count so far, 1 after a chase entry or 0 without one, and hands back the count
        // that the two layout calls below use.
        count = targets->push_get_item_data(&tiles, count);
        if (auto* toast = remain_ui()) toast->set_type_get_item(tiles);
    } else if (chase) {
        targets->push_chase_data();
    } else {
        targets->push_score_data(stage->condition_star1());
    }
    top->refresh_item_group_pos(static_cast<std::int32_t>(count));
    top->set_type(static_cast<std::int32_t>(count));
    return true;
}

// The two start boosters are left out in a survival run and while a full set is on trial.
bool stage_field::use_item_when_game_start() {
    if (logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set()) return false;
    if (!brain_ || game_data().is_survival_mode()) return false;
    logic::item::item_manager& items = logic::item::item_manager::getInstance();
    items.use_item(logic::item::item_enum::ITEM_TILE_MINUS);
    items.use_item(logic::item::item_enum::ITEM_MAGIC_DICE);
    return true;
}

// Relies on reset() having emptied the list and on the stage's settings being in place, since it
// reads the base type and the chase time from them. The runaway is made before the list's reset(),
// so that it is there to receive the chase time.
bool stage_field::check_show_runaway() {
    if (!brain_ || !runaway_list_) return false;
    if (!stage_data_enum::is_chase_mode(game_data().current_stage_base_type())) return false;
    runaway_list_->make_item(RUNAWAY_KIND);
    runaway_list_->reset(game_data().current_stage_chase_time_explosion());
    runaway_list_->show();
    return true;
}

bool stage_field::check_show_boss() {
    if (!brain_ || !boss_list_) return false;
    if (stage_data_enum::CLEAR_TYPE_BOSS != game_data().current_stage_clear_type()) return false;
    // For a draw from 0 up to, but not including, 1 this gives a column from 0 to 5: 0.5 makes 3
    // and 0.99 makes 5.
    const auto column = static_cast<std::uint32_t>(std::floor(rt::loop::current().rng().next() * BOSS_COLUMNS));
    boss_list_->make_item(BOSS_KIND, column);
    return true;
}

bool stage_field::set_intro(std::int32_t in_world_level, bool in_is_survival) {
    return intro_list_ && intro_list_->set_type(in_world_level, in_is_survival);
}

bool stage_field::change_bg(std::int32_t in_world_level, std::int32_t in_survival_level) {
    const auto* stage = current_stage();
    auto* backgrounds = bg();
    if (!stage || !backgrounds) return false;
    return backgrounds->change(in_world_level, in_survival_level, stage->index());
}

void stage_field::on_start(const rt::event&) {
    if (!brain_) return;
    game_data().set_is_game_start(false);
    game_data().set_is_start_consecutively(true);
    start_game();
}

// --- The frame loop ---------------------------------------------------------

void stage_field::on_enter_frame() {
    // A frame without elapsed time, or during a pause, is skipped whole: the state machine is not
    // updated, so nothing driven by the play states moves on.
    const double seconds = logic::game::game_manager::getInstance().elapsed_time();
    if (0 == seconds || !brain_ || game_data().is_pause()) return;
    if (auto* machine = state_machine()) machine->update(seconds);
}

// One frame of play. The board moves first and update_move() comes last, because it reads the
// travel the board has worked out for this frame; run before the board, it would use the previous
// frame's travel and the background would lag behind.
bool stage_field::update_game(double in_seconds) {
    if (tile_list_) tile_list_->update(in_seconds);
    update_ui_scene(in_seconds);
    update_hero(in_seconds);
    update_pet(in_seconds);
    update_runaway(in_seconds);
    update_move(in_seconds);
    return true;
}

// The same order as update_game(), but without the runaway, which gets no time while the stop
// lasts.
bool stage_field::update_game_when_timestop(double in_seconds) {
    if (tile_list_) tile_list_->update(in_seconds);
    update_ui_scene(in_seconds);
    update_hero(in_seconds);
    update_pet(in_seconds);
    update_move(in_seconds);
    return true;
}

bool stage_field::update_hero(double in_seconds) {
    if (!hero_) return false;
    hero_->update(in_seconds);
    return true;
}

bool stage_field::update_pet(double in_seconds) {
    if (!pet_list_) return false;
    pet_list_->update(in_seconds);
    return true;
}

bool stage_field::update_ui_scene(double in_seconds) {
    if (ui_scene_) ui_scene_->update(in_seconds);
    return true;
}

// The background and the pets' shots follow the board's travel of this
// frame; while the charge pushes the board back they keep moving forward at
// the speed the board had before it. The finish line stands at the board's
// end, so it always moves with the board: carried forward during a revival's
// charge it would pass below the heroine while rows are still ahead of her.
bool stage_field::update_move(double in_seconds) {
    if (!tile_list_) return true;
    const auto& physics = tile_list_->util_physics();
    const bool charge = brain_ && state_machine() && state_machine()->current_state() == &state::state_charge::getInstance();
    // In a charge the board's own travel is replaced by its former speed times the frame's time:
    // at a speed of 600 and a frame of 0.02 seconds that is 12, before the background's factor is
    // applied.
    const double travel = charge ? physics.tile_velocity_backup() * in_seconds : physics.move_elapsed();
    update_bg(travel * bg_move_offset_);
    update_finish_line(physics.move_elapsed());
    // The shots get the plain travel, without the background's factor.
    if (auto* shots = pet_effect()) shots->update_tile_pos_y(travel);
    return true;
}

// The background stands still while a boss is on screen; during a fever
// the fever background scrolls instead, twice as fast.
bool stage_field::update_bg(double in_px) {
    // False means that nothing was scrolled. The boss is tested before the fever, so a boss on
    // screen holds the fever background still as well.
    if (boss_list_ && boss_list_->is_show()) return false;
    if (auto* fever_bg = bg_fever(); fever_bg && fever_bg->visible()) return fever_bg->move(FEVER_BG_MOVE_FACTOR * in_px);
    return bg_scene_ && bg_scene_->update_bg(in_px);
}

}  // namespace stages::game
