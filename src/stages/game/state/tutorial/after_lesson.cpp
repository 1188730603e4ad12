/*
 * Chooses the state that should follow a lesson by looking at the one the run stands in now. It
 * only returns the choice and leaves the change itself to the caller. The current state is
 * compared by address with the single instance of each lesson state, which sorts it into opening,
 * playing or paused.
 */
#include "stages/game/state/tutorial/after_lesson.h"

#include "stages/game/game_data.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/ready/state_ready_run.h"
#include "stages/game/state/state_play.h"
#include "stages/game/state/tutorial/state_tuto.h"
#include "stages/game/state/tutorial/state_tuto_pause.h"
#include "stages/game/state/tutorial/state_tuto_play.h"
#include "stages/game/state/tutorial/state_tuto_stop_near_guide.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_chaser_appear.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_down.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_up.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_friends_run_up_ready.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_surprise.h"
#include "stages/game/state/tutorial/world1_start/state_tuto_ready_kolu_walk.h"

namespace stages::game::state::tutorial {

stages::game::brain::play_state* state_after_lesson(stages::game::stage_field& in_owner) {
    auto* machine = in_owner.state_machine();
    const auto* now = machine ? machine->current_state() : nullptr;
    // With no machine or no current state there is nothing to leave, and the caller gets null as
    // for an ordinary state.
    if (!now) return nullptr;
    namespace w1 = world1_start;
    // A new state for the opening scenes has to be added to this list, or a lesson ending in it
    // yields null and the run stays there.
    const bool opening = now == &w1::state_tuto_ready_kolu_walk::getInstance() ||
                         now == &w1::state_tuto_ready_chaser_appear::getInstance() ||
                         now == &w1::state_tuto_ready_kolu_surprise::getInstance() ||
                         now == &w1::state_tuto_ready_friends_run_down::getInstance() ||
                         now == &w1::state_tuto_ready_friends_run_up_ready::getInstance() ||
                         now == &w1::state_tuto_ready_friends_run_up::getInstance();
    const bool playing = now == &state_tuto_play::getInstance() || now == &state_tuto::getInstance() ||
                         now == &state_tuto_stop_near_guide::getInstance();
    // The pause alone does not tell whether the run has begun, so it is judged together with the
    // start time.
    const bool paused = now == &state_tuto_pause::getInstance();
    // The start state stamps the run's start time: before it, nothing ran.
    const bool started = 0 != in_owner.game_data().game_start_time();
    // A pause with start time 0 goes to the ordinary start; with any other start time it falls
    // through to play. The playing states go to play whatever the start time.
    if (opening || (paused && !started)) return &ready::state_ready_run::getInstance();
    if (playing || paused) return &state_play::getInstance();
    return nullptr;
}

}  // namespace stages::game::state::tutorial
