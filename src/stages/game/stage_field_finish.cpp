// How a run reaches its end on the board: the finish line put out once,
// the end test after every dropped row (an empty board after the finish
// line ends the run as arrived; an arrival stage whose heroine has a free
// way over the last rows starts its last sweep), and the clock of time
// stages, whose last second puts the finish line out and closes the run.
#include <algorithm>
#include <cmath>

#include "logic/enums.h"
#include "logic/stage_data/stage_data_enum.h"
#include "logic/tile/tile_enum.h"
#include "logic/tile/tile_info_manager.h"
#include "obj/boss/boss_list.h"
#include "obj/tile/tile.h"
#include "stages/game/game_data.h"
#include "stages/game/game_end/obj/finish_line.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/state_build_bridge.h"
#include "stages/game/state/state_charge.h"
#include "stages/game/state/state_shield.h"
#include "stages/game/state/state_shield_card.h"
#include "stages/game/state/state_shield_one_tile.h"
#include "stages/game/state/tutorial/state_tuto_play.h"
#include "stages/game/tile/container/container_tiles.h"
#include "stages/game/tile/tile_list.h"
#include "tutorial/logic/tutorial_manager.h"

namespace stages::game {

namespace {

using logic::stage_data::stage_data_enum;

// The last sweep may start once she is this many rows or fewer from the
// board's last row.
constexpr int ARRIVAL_ROWS = 6;
// The time stage's last second: the time left, taken up to the next whole
// second, is at most this.
constexpr double LAST_SECOND = 1;

// The run is still being played: a play state, and not yet one of the end
// states that a change earlier in this frame may have entered.
bool is_playing(brain& in_brain) {
    if (in_brain.is_normal_mode() || in_brain.is_struggle_mode() || in_brain.is_time_stop_mode() ||
        in_brain.is_fastup_mode() || in_brain.is_tile_breaker_mode() || in_brain.is_fever_mode() ||
        in_brain.is_stop_near_guide_mode())
        return true;
    const auto* machine = in_brain.state_machine();
    const auto* current = machine ? machine->current_state() : nullptr;
    return current && (current == &state::state_charge::getInstance() || current == &state::state_shield::getInstance() ||
                       current == &state::state_shield_one_tile::getInstance() ||
                       current == &state::state_shield_card::getInstance() ||
                       current == &state::state_build_bridge::getInstance() ||
                       current == &state::tutorial::state_tuto_play::getInstance());
}

}  // namespace

bool stage_field::reserve_stage_end() {
    if (!brain_ || game_data().is_reserved_stage_end()) return false;
    game_data().set_is_reserved_stage_end(true);
    if (auto* line = finish_line()) line->show();
    return true;
}

bool stage_field::check_game_end() {
    if (!brain_ || !is_playing(brain()) || !game_data().is_reserved_stage_end()) return false;
    if (boss_list_ && boss_list_->is_show()) return false;
    if (tile_list_ && 0 == tile_list_->tile_length()) {
        set_game_end(logic::enums::DEAD_REASON_NONE);
        return true;
    }
    if (!check_game_end_during_play()) return false;
    brain().start_end_of_board_sweep();
    return true;
}

bool stage_field::check_game_end_during_play() {
    if (!brain_ || !tile_list_ || !hero_ || brain().is_tile_breaker_mode()) return false;
    const auto& run = game_data();
    if (stage_data_enum::is_chase_mode(run.current_stage_base_type()) && !run.current_stage_chase_is_caught())
        return false;
    if (!stage_data_enum::is_arrival_mode(run.current_stage_clear_type())) return false;
    const int rows = static_cast<int>(tile_list_->tile_length());
    const int row = hero_->current_tile_y();
    if (rows - row > ARRIVAL_ROWS) return false;
    // In a lesson she runs through the creatures: the distance alone counts.
    if (::tutorial::logic::tutorial_manager::getInstance().is_playing_game_tuto()) return true;
    const auto* grid = tile_list_->container_tiles();
    if (!grid) return false;
    const int col = hero_->current_tile_x();
    const auto& kinds = logic::tile::tile_info_manager::getInstance();
    for (int y = std::max(row, 0); y < rows; ++y) {
        const auto cell = grid->get_tile(col, y);
        if (!cell) continue;
        const std::uint32_t kind = kinds.type(cell->index());
        if (logic::tile::tile_enum::TYPE_NORMAL == kind || logic::tile::tile_enum::TYPE_OBSTACLE == kind) return false;
    }
    return true;
}

bool stage_field::update_blitz_time(double in_seconds) {
    if (!brain_ || !game_data().update_blitz_time(in_seconds)) return false;
    if (std::ceil(game_data().blitz_time()) > LAST_SECOND) return true;
    auto& controller = brain();
    // The run ended earlier in this frame: the end states take it from here.
    if (!is_playing(controller)) return true;
    reserve_stage_end();
    // A dash already carries the run over the finish line: no row is made
    // any more, and once the board is empty the run has arrived.
    if (controller.is_tile_breaker_mode()) {
        check_game_end();
        return true;
    }
    if (controller.start_mission_clear_sweep()) return true;
    // The fast-up and its return already run the last second.
    if (!controller.is_fastup_mode()) controller.start_fastup_mode(true);
    return true;
}

}  // namespace stages::game
