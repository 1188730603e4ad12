/*
 * Brings the board from the stop's speed back to its former speed and then returns to play. enter
 * relies on two things done before it: set_velocity has been called, and the stop's exit has
 * restored the old speed, which becomes the target here. execute plays the same frame as the stop
 * through update_stopped_run and watches the board's acceleration for the end. exit also lifts the
 * hold on enemies and runaway that state_time_stop::enter began.
 */
#include "stages/game/state/time_stop/state_time_stop_end.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/stage_data/stage_data_enum.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/monster_list.h"
#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/state/util/util_state.h"
#include "stages/game/tile/tile_list.h"

namespace stages::game::state::time_stop {

namespace {

constexpr std::uint32_t RUNAWAY_SPEED_NORMAL = 0;

}  // namespace

state_time_stop_end& state_time_stop_end::getInstance() {
    return common_lib::owner::run().get<state_time_stop_end>(
        [] { return std::unique_ptr<state_time_stop_end>(new state_time_stop_end(guard{})); });
}

void state_time_stop_end::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) hero->auto_move();
    auto* board = in_owner.tile_list();
    if (!board) return;
    board->set_fps(stage_field::FPS_SLOW);
    auto& physics = board->util_physics();
    // Saves what the stop's exit has just put back, and runs up to it.
    physics.backup_speed();
    // The speed to regain, read from the backup before the current speed is set down to the
    // stop's.
    const double target = physics.tile_velocity_backup();
    physics.set_tile_velocity(velocity_);
    physics.set_tile_velocity_end(target);
    // Spreads the gain over DURATION: for a target of 450 px/s it is 450 / 1.5 = 300 after a full
    // stop, and (450 - 30) / 1.5 = 280 after a shield's crawl.
    physics.set_tile_accel((target - velocity_) / DURATION);
}

void state_time_stop_end::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    const int code = static_cast<int>(util::util_state::check_hero_collision(in_owner));
    // The struggle or a shield has taken over.
    if (logic::enums::COLLISION_RESULT_OK == code || logic::enums::COLLISION_RESULT_WALL == code ||
        logic::enums::COLLISION_RESULT_USE_MONSTER_SHIELD == code)
        return;
    if (!state_time_stop::update_stopped_run(in_owner, in_elapsed, *this)) return;
    auto* board = in_owner.tile_list();
    // There is no clock here: an acceleration of 0 is the sign that the run-up is over. If the
    // target equals the starting speed it is 0 from the outset, and play resumes after the first
    // full frame.
    if (board && 0 == board->util_physics().tile_accel())
        if (auto* machine = in_owner.state_machine()) machine->change_state(&state_play::getInstance());
}

void state_time_stop_end::exit(stages::game::stage_field& in_owner) {
    auto* board = in_owner.tile_list();
    if (board) board->set_fps(stage_field::FPS_NORMAL);
    if (auto* enemies = in_owner.monster_list()) enemies->restore_velocity();
    in_owner.set_runaway_vel(RUNAWAY_SPEED_NORMAL);
    if (board) board->util_physics().restore_speed();
    auto& run = in_owner.game_data();
    // Only a chase whose runaway is still free has its hurt state reset; one already caught is
    // left as it is.
    if (logic::stage_data::stage_data_enum::is_chase_mode(run.current_stage_base_type()) &&
        !run.current_stage_chase_is_caught())
        if (auto* runaways = in_owner.runaway_list()) runaways->reset_hurt();
}

}  // namespace stages::game::state::time_stop
