/*
 * Checks contact before anything moves, and the code it gets back decides whether the four updates
 * of the frame run at all.
 */
#include "stages/game/state/state_play.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/util/util_state.h"

namespace stages::game::state {

state_play& state_play::getInstance() {
    return common_lib::owner::run().get<state_play>(
        [] { return std::unique_ptr<state_play>(new state_play(guard{})); });
}

void state_play::enter(stages::game::stage_field& in_owner) {
    if (auto* hero = in_owner.hero()) hero->auto_move();
}

void state_play::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    // Both codes tested below mean a block. An enemy or shield code is not a block, so the updates
    // still run in that frame, after the check has acted on it.
    const unsigned code = util::util_state::check_hero_collision(in_owner);
    // Blocked: the struggle has begun and nothing else moves this frame.
    if (logic::enums::COLLISION_RESULT_OK == code || logic::enums::COLLISION_RESULT_WALL == code) return;
    in_owner.update_game(in_elapsed);
    in_owner.update_blitz_time(in_elapsed);
    in_owner.update_monster(in_elapsed);
    in_owner.update_boss(in_elapsed);
}

// Play leaves nothing behind to undo.
void state_play::exit(stages::game::stage_field&) {}

}  // namespace stages::game::state
