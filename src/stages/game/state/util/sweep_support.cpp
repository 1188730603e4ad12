/*
 * Helpers that act on the stage they are given and keep no state of their own. Pausing and
 * resuming treat the fever gauge and the combo timer as a pair, the overlays are reached through
 * the board, and the delayed sound leaves its timer handle with the caller.
 */
#include "stages/game/state/util/sweep_support.h"

#include <algorithm>

#include "runtime/core/loop.h"
#include "sound/SoundManager.h"
#include "stages/game/fever/fever_gauge.h"
#include "stages/game/game_ui/combo/combo.h"
#include "stages/game/stage_field.h"
#include "stages/game/tile/container/bomb_tiles.h"
#include "stages/game/tile/container/bridge_tiles.h"
#include "stages/game/tile/help_tile/container_highlight.h"
#include "stages/game/tile/help_tile/container_tile_guide.h"
#include "stages/game/tile/util/util_tile_list_touch.h"

namespace stages::game::state::util {

namespace {
constexpr double SOUND_DELAY_MIN_MS = 20;
constexpr double SOUND_DELAY_SPAN_MS = 80;
}  // namespace

void pause_run_timers(stage_field& in_stage) {
    if (auto* gauge = in_stage.fever_gauge()) gauge->timer_pause();
    if (auto* counter = in_stage.combo()) counter->pause_combo_timer();
}

void resume_run_timers(stage_field& in_stage) {
    // Mirrors pause_run_timers in reverse order; each part is tested alone, so a stage without one
    // still resumes the other.
    if (auto* counter = in_stage.combo()) counter->resume_combo_timer();
    if (auto* gauge = in_stage.fever_gauge()) gauge->timer_resume();
}

void clear_board_overlays(stage_field& in_stage) {
    auto* board = in_stage.tile_list();
    if (!board) return;
    // Each container is fetched and tested by itself, so a missing one doesn't keep the rest from
    // being cleared.
    if (auto* guide = board->container_tile_guide()) guide->clear();
    if (auto* highlight = board->container_highlight()) highlight->clear();
    if (auto* bridge = board->container_bridge_tiles()) bridge->clear_tiles();
    if (auto* bombs = board->container_bomb_tiles()) bombs->clear_tiles();
    if (auto* touch = board->util_tile_list_touch()) touch->reset();
}

// The list belongs to the caller. Spent handles are dropped only on the next call, so the last
// ones stay in it after the sweep's final sound.
void play_break_sound_later(std::vector<rt::timer_handle>& io_timers) {
    // Fired sounds leave their handles behind; drop those first.
    io_timers.erase(std::remove_if(io_timers.begin(), io_timers.end(),
                                   [](const rt::timer_handle& in_timer) { return !in_timer.active(); }),
                    io_timers.end());
    // The random part keeps sounds from tiles broken together apart: a draw of 0.5 gives 20 + 0.5
    // * 80 = 60 ms.
    const double delay = SOUND_DELAY_MIN_MS + rt::loop::current().rng().next() * SOUND_DELAY_SPAN_MS;
    // The callback captures nothing, so it doesn't need the stage or the list when it fires.
    io_timers.push_back(rt::loop::current().call_after_ms(delay, [] {
        sound::SoundManager::getInstance().playEffect(sound::sound_enum::SOUND_TILE_EXPLOSION_TILE3_TILE_BREAKER_MODE);
    }));
}

}  // namespace stages::game::state::util
