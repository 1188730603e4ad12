/*
 * Closes a lost run: enter settles the result, clears the field, poses the heroine by the cause of
 * her death and shows the failed banner if there is no star. Execute waits out DURATION and passes
 * control to state_result, and exit takes the banner down.
 */
#include "stages/game/state/game_end/state_end.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/enums.h"
#include "logic/game/game_end_data.h"
#include "obj/character/chaser/chaser.h"
#include "obj/character/hero/hero.h"
#include "obj/monster/monster_list.h"
#include "stages/game/game_data.h"
#include "stages/game/game_ui/danger/danger_list.h"
#include "stages/game/game_ui/word/picture_banner.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/state_result.h"

namespace stages::game::state::game_end {

state_end& state_end::getInstance() {
    return common_lib::owner::run().get<state_end>(
        [] { return std::unique_ptr<state_end>(new state_end(guard{})); });
}

// state_move_carpet calls this as well, so a change here also alters the ending at the goal.
void state_end::hide_obj(stages::game::stage_field& in_stage) {
    if (auto* enemies = in_stage.monster_list()) enemies->reset();
    if (auto* warnings = in_stage.danger()) warnings->hide();
    if (auto* chaser = in_stage.chaser()) chaser->disappear();
}

void state_end::enter(stages::game::stage_field& in_owner) {
    elapsed_ = 0;
    // The result has to be made before the star count is read further down, since that choice
    // rests on it.
    const auto& result = in_owner.game_data().make_game_end_data();
    auto* hero = in_owner.hero();
    if (hero) hero->hide_bubble_help(true);
    hide_obj(in_owner);
    if (hero) {
        // Any other reason leaves her on the field as she stands.
        switch (in_owner.game_data().dead_reason()) {
            case logic::enums::DEAD_REASON_MONSTER: hero->blow(); break;
            case logic::enums::DEAD_REASON_CHASER:
            case logic::enums::DEAD_REASON_WALL: hero->hide(); break;
            default: break;
        }
    }
    if (0 == result.star_count())
        if (auto* banner = in_owner.fail()) banner->show();
}

void state_end::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    elapsed_ += in_elapsed;
    // Reaching the limit exactly is enough: frames of 0.5 seconds change state on the third, at
    // 1.5.
    if (elapsed_ < DURATION) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_result::getInstance());
}

void state_end::exit(stages::game::stage_field& in_owner) {
    if (auto* banner = in_owner.fail()) banner->hide();
}

}  // namespace stages::game::state::game_end
