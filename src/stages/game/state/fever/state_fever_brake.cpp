/*
 * Eases the board from the fever's speed to its earlier one, then hands the run to the fast-up.
 * Entry only sets up the ramp from the speeds that state_fever and the physics hold; execute
 * counts the seconds until it is over. Exit gives back what state_fever_start slowed or paused, so
 * it matters also when the brake is cut short.
 */
#include "stages/game/state/fever/state_fever_brake.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/world/world_manager.h"
#include "stages/game/bg/bg_fever.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/fastup/state_fastup.h"
#include "stages/game/state/fever/state_fever.h"

namespace stages::game::state::fever {

state_fever_brake& state_fever_brake::getInstance() {
    return common_lib::owner::run().get<state_fever_brake>(
        [] { return std::unique_ptr<state_fever_brake>(new state_fever_brake(guard{})); });
}

// From the fever's speed back to the speed before it, linearly, up or down.
bool state_fever_brake::set_tile_list_enter(stages::game::tile::tile_list& in_board) {
    const auto& fever = state_fever::getInstance();
    auto& speed = in_board.util_physics();
    // Has to come before the read of the backup: in this case the target is the speed saved here,
    // not an earlier one.
    if (fever.is_succeeded_restore_velocity()) speed.backup_speed();
    const double before = speed.tile_velocity_backup();
    speed.set_tile_velocity(fever.last_velocity());
    // The start speed must be set first, as the difference is taken from it. From 140 back to 100
    // over a TIME of 1 this gives -40 a second; back to 180 it gives +40.
    speed.set_tile_accel((before - speed.tile_velocity()) / TIME);
    speed.set_tile_velocity_end(before);
    return true;
}

void state_fever_brake::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    if (auto* board = in_owner.tile_list()) set_tile_list_enter(*board);
}

void state_fever_brake::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // After a forced fast-up the state has been left; going on would change the state a second
    // time.
    if (!update(in_owner, in_elapsed)) return;
    total_time_ += in_elapsed;
    if (total_time_ < TIME) return;
    // A fast-up without its banner follows; its return brings the chaser back.
    auto& fastup = fastup::state_fastup::getInstance();
    // The flag sits on the shared fast-up instance, so it is set before the change that enters it.
    fastup.set_need_show_ui(false);
    if (auto* machine = in_owner.state_machine()) machine->change_state(&fastup);
}

void state_fever_brake::exit(stages::game::stage_field& in_owner) {
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
    in_owner.set_fps(stage_field::FPS_NORMAL);
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_resume();
    if (auto* counter = in_owner.combo()) counter->resume_combo_timer();
    in_owner.set_fever_level(in_owner.game_data().fever_level() + 1);
    if (auto* bg = in_owner.bg_fever()) bg->hide();
    // Walls already on the board keep the fever's picture.
    auto& worlds = logic::world::world_manager::getInstance();
    auto& run = in_owner.game_data();
    if (run.is_survival_mode()) worlds.refresh_survival_wall_texture_name(run.survival_mode_level());
    else worlds.refresh_wall_texture_name();
}

}  // namespace stages::game::state::fever
