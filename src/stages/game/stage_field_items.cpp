// Boosters used during a run, the moves of stages with a move limit, the
// once-only help prompts (held back while the run opens) and the HUD's
// arrangement for the kind of stage; also the fever gauge's two questions.
#include <cstdint>
#include <memory>

#include "logic/dress_room/full_set/full_set_manager.h"
#include "logic/enums.h"
#include "logic/help/help_enum.h"
#include "logic/help/help_manager.h"
#include "logic/item/item_enum.h"
#include "logic/item/item_manager.h"
#include "logic/stage_data/stage_data_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/tile/tile.h"
#include "runtime/core/loop.h"
#include "sound/SoundManager.h"
#include "sound/sound_enum.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/state/fever/state_fever.h"
#include "stages/game/state/fever/state_fever_start.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/hud/chase_gauge/chase_gauge.h"
#include "stages/game/game_ui/hud/survival/hud_survival.h"
#include "stages/game/game_ui/hud/top/hud_top.h"
#include "stages/game/game_ui/hud/top/score_ui.h"
#include "stages/game/game_ui/item/item_group.h"
#include "stages/game/game_ui/move_count/move_count.h"
#include "stages/game/game_ui/move_count/move_count_splash.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/intro/intro_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_build_bridge.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/state_shield_one_tile.h"
#include "stages/game/state/state_stop_near_guide.h"
#include "stages/game/state/state_struggle.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/help_tile/blocking_tile_front.h"

namespace stages::game {

namespace {

// The item bar looks whether it still has something to show this long
// after a booster was used.
constexpr double ITEM_BAR_CHECK_HIDE_MS = 10;

}  // namespace

// Carries out the booster whose type the event holds under KEY_TYPE. A type without a case changes
// nothing on the board, but the item bar is still checked afterwards, because that part sits
// behind the switch.
void stage_field::on_use_item(const rt::event& in_event) {
    const auto type = static_cast<std::uint32_t>(in_event.data[logic::item::item_manager::KEY_TYPE].as_int());
    switch (type) {
        case logic::item::item_enum::ITEM_TIME_STOP: use_time_item(); break;
        case logic::item::item_enum::ITEM_MAGIC_DICE: use_magic_dice_x3(); break;
        case logic::item::item_enum::ITEM_FIREWORK:
            start_fastup_mode();
            sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_ITEM_FIREWORK);
            break;
        case logic::item::item_enum::ITEM_TILE_MINUS: use_tile_minus_item(); break;
        case logic::item::item_enum::ITEM_BRIDGE:
            if (auto* machine = state_machine()) machine->change_state(&state::state_build_bridge::getInstance());
            break;
        default: break;
    }
    auto* bar = item_group();
    if (!bar) return;
    // The bar is held weakly, so the delayed call neither keeps it alive nor touches it once it is
    // gone: if it was destroyed within the 10 ms, lock() gives null and nothing happens.
    std::weak_ptr<game_ui::item::item_group> weak = bar->self<game_ui::item::item_group>();
    item_bar_check_timer_ = rt::loop::current().call_after_ms(ITEM_BAR_CHECK_HIDE_MS, [weak] {
        if (auto still = weak.lock()) still->check_hide();
    });
}

// During a fever time does not stop: the fever lasts longer. Otherwise the
// board stands still for seven seconds with a countdown.
bool stage_field::use_time_item() {
    // In a fever the answer is add_duration()'s own and the state stays as it is. Entering the
    // time stop here would cut the fever off.
    if (brain_ && brain().is_fever_mode()) return state::fever::state_fever::getInstance().add_duration(FEVER_TIME_ITEM_SECONDS);
    auto* machine = state_machine();
    if (!machine || !brain_) return true;
    state::time_stop::state_time_stop& stop = state::time_stop::state_time_stop::getInstance();
    // The state object is a shared singleton, so it is told that an item caused the stop before
    // the change enters it. Set afterwards, the flag would come too late for anything the state
    // does on entry.
    stop.set_use_time_item();
    machine->change_state(&stop);
    return true;
}

bool stage_field::change_state_stop_near_guide() {
    auto* machine = state_machine();
    if (!machine) return false;
    machine->change_state(&state::state_stop_near_guide::getInstance());
    return true;
}

bool stage_field::change_state_play() {
    auto* machine = state_machine();
    if (!machine) return false;
    machine->change_state(&state::state_play::getInstance());
    return true;
}

bool stage_field::change_state_shield_one_tile() {
    auto* machine = state_machine();
    if (!machine) return false;
    machine->change_state(&state::state_shield_one_tile::getInstance());
    return true;
}

bool stage_field::use_tile_minus_item() {
    if (!brain_) return true;
    game_data().set_ban_tile_index(brain().find_ban_tile());
    return true;
}

bool stage_field::use_magic_dice_x3() {
    if (brain_) brain().make_magic_dice_row();
    return true;
}

// Gives extra moves in a stage with a move limit and answers false elsewhere. The heroine is
// handed the difference, the big counter the new total: with 3 moves left and 5 added, she gets 5
// and the counter 8.
bool stage_field::add_move_count(std::uint32_t in_moves) {
    auto& run = game_data();
    if (!run.use_move_limit()) return false;
    run.set_remain_move_count(run.remain_move_count() + in_moves);
    if (hero_) {
        hero_->add_move_count(static_cast<std::int32_t>(in_moves));
        hero_->refresh_visible_move_count();
    }
    if (auto* big = ui_scene_ ? ui_scene_->move_count_big() : nullptr) {
        big->set_count(static_cast<std::int32_t>(run.remain_move_count()));
        big->refresh_visible();
    }
    return true;
}

// Pays for one move. The test comes before the subtraction, so the last move is still allowed:
// with 1 left the call leaves 0 and returns true, and the next call ends the run. False also comes
// back in a stage without a move limit, where nothing ends.
bool stage_field::sub_move_count() {
    auto& run = game_data();
    if (!run.use_move_limit()) return false;
    auto* big = ui_scene_ ? ui_scene_->move_count_big() : nullptr;
    // Stopping at 0 also protects the count, which is unsigned: taking 1 from 0 would wrap round
    // to 4294967295 moves.
    if (0 == run.remain_move_count()) {
        set_game_end(logic::enums::DEAD_REASON_CHASER);
        if (big) big->hide();
        if (auto* banner = ui_scene_ ? ui_scene_->out_of_move() : nullptr) banner->show();
        return false;
    }
    const std::uint32_t left = run.remain_move_count() - 1;
    run.set_remain_move_count(left);
    if (hero_) hero_->sub_move_count(1);
    check_alert_move_count(left);
    if (big) big->set_count(static_cast<std::int32_t>(left));
    return true;
}

bool stage_field::check_alert_move_count(std::uint32_t in_moves) {
    if (!game_ui::move_count::move_count_splash::is_splash_count(static_cast<std::int32_t>(in_moves))) return false;
    auto* splash = ui_scene_ ? ui_scene_->move_count_splash() : nullptr;
    return splash && splash->refresh(static_cast<std::int32_t>(in_moves));
}

// The arrangement by stage type must follow the general switch-on, because it hides some parts
// again, such as the survival bar in a normal stage.
bool stage_field::set_visible_ui(bool in_visible) {
    if (!ui_scene_) return false;
    ui_scene_->set_visible_ui(in_visible);
    if (in_visible) set_game_ui_by_type();
    return true;
}

// The score box serves both layouts and is hung under whichever bar is in use, so it has to move
// when the kind of stage changes. A survival run returns early and leaves the fever gauge,
// distance, score and chase gauge as they are.
bool stage_field::set_game_ui_by_type() {
    auto* survival = hud_survival();
    auto* box = score_ui();
    if (game_data().is_survival_mode()) {
        if (survival) survival->show();
        show_hud_top(true);
        if (box) {
            box->set_type_survival();
            box->set_parent(survival);
        }
        return true;
    }
    if (survival) survival->hide();
    show_hud_top(false);
    if (auto* gauge = fever_gauge()) gauge->hide();
    if (box) box->set_parent(hud_top());
    refresh_distance_ui();
    refresh_score();
    check_show_chase_gauge();
    return true;
}

bool stage_field::show_hud_top(bool in_survival) {
    auto* top = hud_top();
    if (!top) return true;
    if (in_survival || logic::dress_room::full_set::full_set_manager::getInstance().is_trial_full_set())
        top->hide();
    else
        top->show();
    return true;
}

bool stage_field::check_show_chase_gauge() {
    auto* gauge = ui_scene_ ? ui_scene_->chase_gauge() : nullptr;
    if (!gauge) return true;
    if (logic::stage_data::stage_data_enum::BASE_TYPE_CHASE == game_data().current_stage_base_type())
        gauge->show();
    else
        gauge->hide();
    return true;
}

bool stage_field::show_intro() {
    if (!intro_list_) return false;
    intro_list_->reset();
    intro_list_->show();
    return true;
}

bool stage_field::hide_intro() {
    if (!intro_list_) return false;
    intro_list_->hide();
    intro_list_->clear_intro();
    return true;
}

// Puts the heroine into the struggle state against the cell that blocks her. The index starts as
// the tile's own and is replaced by the box's when a special tile lies on the same cell.
bool stage_field::set_struggle(obj::tile::tile* in_tile) {
    if (!in_tile) return false;
    // A box overlay on the blocking cell is what blocks her.
    std::uint32_t index = logic::tile::to_number(in_tile->index());
    const int col = in_tile->array_pos_x(), row = in_tile->array_pos_y();
    std::shared_ptr<obj::tile::tile> box;
    if (auto* boxes = tile_list_ ? tile_list_->container_special_tiles() : nullptr) box = boxes->get_tile(col, row);
    if (box) index = logic::tile::to_number(box->index());
    // Her body stands over the cell: the cell's tile and its box are drawn
    // again in front of her, so the player sees what to move.
    if (blocking_tile_front_) {
        auto* cells = tile_list_ ? tile_list_->container_tiles() : nullptr;
        blocking_tile_front_->show({cells ? cells->get_tile(col, row) : nullptr, box});
    }
    auto& struggle = state::state_struggle::getInstance();
    // The index is stored before the state is entered, and the break button is looked at only if
    // set_collision_tile_index() answers true.
    if (struggle.set_collision_tile_index(static_cast<std::int32_t>(index))) struggle.check_show_btn_break_tile(*this);
    if (auto* machine = state_machine()) machine->change_state(&struggle);
    return true;
}

// Shows a help prompt, or keeps it for later while the run is still opening. Without force, a
// prompt the help manager already knows is dropped. During the opening the answer is that of the
// reservation, not of a popup.
bool stage_field::check_show_help_popup(logic::help::help_type in_type, bool in_force) {
    if (logic::help::help_enum::TYPE_NONE == in_type) return false;
    auto& helps = logic::help::help_manager::getInstance();
    if (!in_force && helps.is_exist(in_type)) return false;
    auto& run = game_data();
    if (brain_ && brain().is_ready_mode()) return run.reserve_help_type(logic::help::to_number(in_type), in_force);
    // Clears the reservation before the popup is tried, so a reserved prompt is used up even when
    // no popup opens. The type and the force flag came in as copies and survive the clearing.
    run.reset_reserved_help_type();
    if (!helps.check_show_popup(in_type, in_force)) return false;
    // The run pauses only once the help manager reports a popup; pausing earlier could leave it
    // standing still with nothing to close.
    set_is_pause(true);
    return true;
}

bool stage_field::check_show_reserved_help_popup() {
    const auto& run = game_data();
    // A reserved prompt goes through the same checks as a fresh request. Asked for during the
    // opening, it is simply reserved again.
    return check_show_help_popup(logic::help::help_type{run.reserved_help_type()}, run.reserved_help_show_force());
}

// A fever may start from normal running or from a struggle. change_state_fever_start() below does
// not test this itself, so this is the question to ask first.
bool stage_field::check_start_fever() { return brain_ && (brain().is_normal_mode() || brain().is_struggle_mode()); }

void stage_field::change_state_fever_start() {
    if (auto* machine = state_machine()) machine->change_state(&state::fever::state_fever_start::getInstance());
}

bool stage_field::start_fastup_mode() { return brain_ && brain().start_fastup_mode(); }

}  // namespace stages::game
