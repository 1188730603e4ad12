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

void state_play::enter(stages::game::istage_field& in_owner) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    if (auto* hero = stage->hero()) hero->auto_move();
}

void state_play::execute(stages::game::istage_field& in_owner, double in_elapsed) {
    auto* stage = dynamic_cast<stage_field*>(&in_owner);
    if (!stage) return;
    const unsigned code = util::util_state::check_hero_collision(*stage);
    // Blocked: the struggle has begun and nothing else moves this frame.
    if (logic::enums::COLLISION_RESULT_OK == code || logic::enums::COLLISION_RESULT_WALL == code) return;
    stage->update_game(in_elapsed);
    stage->update_blitz_time(in_elapsed);
    stage->update_monster(in_elapsed);
    stage->update_boss(in_elapsed);
}

// Play leaves nothing behind to undo.
void state_play::exit(stages::game::istage_field&) {}

}  // namespace stages::game::state
