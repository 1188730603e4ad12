/*
 * Throws the board back, clears the tiles behind the heroine and then passes the run to the
 * retry's time stop. Entering pauses the fever and combo timers, removes the enemies, saves the
 * tile speed and replaces it with a backward throw that slows down. Execute keeps the world moving
 * until the throw is over or the board has gone far enough, and leaving restarts the timers and
 * restores the saved speed.
 */
#include "stages/game/state/state_charge.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_enum.h"
#include "obj/character/hero/hero.h"
#include "obj/character/runaway/runaway_list.h"
#include "obj/monster/monster_list.h"
#include "obj/tile/tile.h"
#include "sound/SoundManager.h"
#include "stages/game/effect/tile_effect.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/time_stop/state_time_stop.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "stages/game/tile/util/util_physics.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state {

namespace {

using logic::tile::tile_enum;

// The runaway stands still.
constexpr std::uint32_t RUNAWAY_SPEED_STOPPED = 2;

// Every tile behind her but the coins goes, with no score and no count.
std::uint32_t clear_behind(stage_field& in_stage, std::uint32_t io_count) {
    // The count comes in by value and goes back as the result; without a board, grid or hero it
    // returns unchanged.
    auto* board = in_stage.tile_list();
    auto* hero = in_stage.hero();
    auto* grid = board ? board->container_tiles() : nullptr;
    if (!grid || !hero) return io_count;
    // Rows below hers are covered, her own row is not. At row 4 this clears rows 0 to 3 across all
    // columns, and at row 0 it clears nothing.
    for (int row = 0; row < hero->current_tile_y(); ++row) {
        for (int col = 0; col < static_cast<int>(tile_enum::TILE_MAX_COL); ++col) {
            const auto tile = grid->get_tile(col, row);
            if (!tile || tile_enum::TYPE_COIN == tile->type()) continue;
            if (auto* effects = in_stage.tile_effect())
                effects->make_effect(tile.get(), tile_enum::BREAK_TYPE_ETC, tile_enum::TILE_NONE, false);
            grid->remove_tile_totally(tile, false);
            // Bridge and bomb entries are kept in their own containers, so removing the tile alone
            // would leave them behind. A cell may hold several bombs, so clearing repeats until
            // the call reports that none was removed. Cells skipped above keep theirs.
            if (auto* bridges = board->container_bridge_tiles()) bridges->clear_tile(col, row);
            if (auto* bombs = board->container_bomb_tiles())
                while (bombs->clear_tile(col, row)) {
                }
            ++io_count;
            // The sound plays on each SOUND_EVERY-th tile, not on each one, as the whole area is
            // cleared within a single call.
            if (0 == io_count % state_charge::SOUND_EVERY)
                sound::SoundManager::getInstance().play_matching_efect(
                    sound::sound_enum::SOUND_TILE_EXPLOSION_TILE3_TILE_BREAKER_MODE);
        }
    }
    return io_count;
}

}  // namespace

state_charge& state_charge::getInstance() {
    return common_lib::owner::run().get<state_charge>(
        [] { return std::unique_ptr<state_charge>(new state_charge(guard{})); });
}

void state_charge::enter(stages::game::stage_field& in_owner) {
    break_tile_count_ = 0;
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_pause();
    if (auto* counter = in_owner.combo()) counter->pause_combo_timer();
    if (auto* enemies = in_owner.monster_list()) enemies->reset();
    if (auto* board = in_owner.tile_list()) {
        if (auto* touch = board->util_tile_list_touch()) touch->reset();
        auto& physics = board->util_physics();
        // The speed must be saved before it is overwritten below: the throw is computed from the
        // saved value, and exit restores it.
        physics.backup_speed();
        // Thrown back at -(s + k t), slowed by k until it runs forward at s
        // again: by then it stands the push-back further back, whatever s.
        const double distance = ROW_HEIGHT * PUSH_BACK_ROWS;
        const double speed = physics.tile_velocity_backup();
        // This solves distance = s t + k t² / 2 for k. As an example, with distance 600, s = 100
        // and t = 1, k is 1000 and the throw starts at -1100. After one second the speed is -100
        // and the board is 600 back; in the next 0.2 seconds it drifts 5 further back and 5
        // forward again, reaching +100 at that same spot.
        const double accel = 2 * (distance - speed * PUSH_BACK_SEC) / (PUSH_BACK_SEC * PUSH_BACK_SEC);
        physics.set_tile_velocity(-(speed + accel * PUSH_BACK_SEC));
        physics.set_tile_accel(accel);
        physics.set_tile_velocity_end(speed);
    }
    if (logic::stage_data::stage_data_enum::is_chase_mode(in_owner.game_data().current_stage_base_type())) {
        in_owner.set_runaway_vel(RUNAWAY_SPEED_STOPPED);
        // A runaway that has already been caught is not shown as hurt, though the stop above
        // applies either way.
        if (auto* runaway = in_owner.runaway_list(); runaway && !in_owner.game_data().current_stage_chase_is_caught())
            runaway->set_hurt();
    }
    break_tile_count_ = clear_behind(in_owner, break_tile_count_);
}

void state_charge::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    in_owner.update_game_when_timestop(in_elapsed);
    in_owner.update_blitz_time(in_elapsed);
    // The updates above can change the state themselves. Going on would replace that new state
    // with the time stop.
    if (in_owner.state_machine() && in_owner.state_machine()->current_state() != this) return;
    if (auto* runaway = in_owner.runaway_list(); runaway && in_owner.hero())
        runaway->move_along_hero(in_owner.hero()->x(), in_owner.hero()->y());
    auto* board = in_owner.tile_list();
    if (!board) return;
    // The state holds while the tiles still have an acceleration and the board's start is at or
    // past END_Y. Either an acceleration of 0 or a start below END_Y ends it.
    if (0 != board->util_physics().tile_accel() && board->tile_start_y() >= END_Y) return;
    // The run goes on through the retry's time stop with its countdown.
    auto& stop = time_stop::state_time_stop::getInstance();
    // The time stop object is shared, so its retry mode is chosen before the machine changes to
    // it.
    stop.set_retry();
    if (auto* machine = in_owner.state_machine()) machine->change_state(&stop);
}

void state_charge::exit(stages::game::stage_field& in_owner) {
    if (auto* gauge = in_owner.fever_gauge()) gauge->timer_resume();
    if (auto* counter = in_owner.combo()) counter->resume_combo_timer();
    // This undoes the throw's speed settings, also when one of the updates ended the charge early.
    if (auto* board = in_owner.tile_list()) board->util_physics().restore_speed();
}

}  // namespace stages::game::state
