/*
 * Clears the old tiles, sets the board at ENTRY_Y and lets it slide back to its start height.
 * enter works out the slide, execute waits for the height to be reached and then ends the game or
 * returns to state_play, and exit restores the speed. exit also undoes what state_fastup's enter
 * did to the chaser, the run timers and the runaway, so the two states have to run as a pair.
 */
#include "stages/game/state/fastup/state_fastup_end.h"

#include <cmath>
#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/chaser/chaser.h"
#include "obj/monster/monster_list.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/util/sweep_support.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/container/special_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state::fastup {

namespace {
// The runaway's normal chase speed.
constexpr std::uint32_t RUNAWAY_SPEED_NORMAL = 0;
}  // namespace

state_fastup_end& state_fastup_end::getInstance() {
    return common_lib::owner::run().get<state_fastup_end>(
        [] { return std::unique_ptr<state_fastup_end>(new state_fastup_end(guard{})); });
}

void state_fastup_end::enter(stages::game::stage_field& in_owner) {
    if (auto* board = in_owner.tile_list()) {
        if (auto* boxes = board->container_special_tiles()) boxes->clear_tiles();
        if (auto* tiles = board->container_tiles()) tiles->clear_tiles();
        if (auto* touch = board->util_tile_list_touch()) touch->reset();
        auto& physics = board->util_physics();
        // Has to precede the slide's own values: the end speed below and the restore in exit both
        // come from this backup.
        physics.backup_speed();
        // The board slides down by d in the slide time, slowing evenly to
        // the speed it had before the sweep.
        const double speed = physics.tile_velocity_backup();
        const double d = std::abs(logic::enums::tile_list_start_y() - ENTRY_Y);
        // Solves d = speed * t + accel * t * t / 2 for accel. With speed 100 and d 300 it is 2 *
        // (300 - 150) / 2.25 = 133.3, so the slide starts at 300 and averages 200 over 1.5 s,
        // which covers the 300.
        const double accel = 2 * (d - SLIDE_SEC * speed) / (SLIDE_SEC * SLIDE_SEC);
        board->set_y(ENTRY_Y);
        physics.set_tile_velocity(speed + SLIDE_SEC * accel);
        physics.set_tile_accel(-accel);
        physics.set_tile_velocity_end(speed);
    }
    in_owner.brain().start_mission_clear_sweep();
}

void state_fastup_end::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    in_owner.update_game(in_elapsed);
    in_owner.update_blitz_time(in_elapsed);
    auto* machine = in_owner.state_machine();
    // The updates above can change the state; going on would then override that change with
    // state_play.
    if (!machine || machine->current_state() != this) return;
    auto* board = in_owner.tile_list();
    // y grows downwards, from the negative ENTRY_Y to the start height, so a smaller y means the
    // slide is still under way.
    if (!board || board->y() < logic::enums::tile_list_start_y()) return;
    // Back at the start height: the end of the board, or play again.
    if (in_owner.check_game_end()) return;
    machine->change_state(&state_play::getInstance());
}

void state_fastup_end::exit(stages::game::stage_field& in_owner) {
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
    if (auto* heroine = in_owner.hero()) heroine->auto_move();
    if (auto* pursuer = in_owner.chaser()) pursuer->show();
    in_owner.update_chaser_pos(false);
    util::resume_run_timers(in_owner);
    if (auto* enemies = in_owner.monster_list()) enemies->reset();
    in_owner.set_runaway_vel(RUNAWAY_SPEED_NORMAL);
}

}  // namespace stages::game::state::fastup
