#pragma once
// What the sweeping states (fast-up and tile breaker) do alike: they hold
// the fever drain and the combo timer while they run, clear the board's
// overlays and the tile the player holds, and let every sixth broken tile
// crackle a moment later.
#include <vector>

#include "runtime/core/timers.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::util {

void pause_run_timers(stage_field& in_stage);
void resume_run_timers(stage_field& in_stage);
// Guide, highlight, bridge and bomb overlays, and the tile in the player's hand.
void clear_board_overlays(stage_field& in_stage);
// The sweep's crackle after 20 to 100 ms; the handle is kept in io_timers.
void play_break_sound_later(std::vector<rt::timer_handle>& io_timers);

}  // namespace stages::game::state::util
