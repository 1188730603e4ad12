/*
 * Starts the gift box's fall animation and the companions' question marks on entry, then lets
 * execute count to DURATION before state_go_to_gift_box takes over. The change depends on the
 * clock alone, not on the animation reporting its end.
 */
#include "stages/game/state/game_end/reward_mint/state_fall_gift_box.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "stages/game/game_end/obj/gift_box.h"
#include "stages/game/stage_field.h"
#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/game_end/reward_mint/state_go_to_gift_box.h"

namespace stages::game::state::game_end::reward_mint {

state_fall_gift_box& state_fall_gift_box::getInstance() {
    return common_lib::owner::run().get<state_fall_gift_box>(
        [] { return std::unique_ptr<state_fall_gift_box>(new state_fall_gift_box(guard{})); });
}

void state_fall_gift_box::enter(stages::game::stage_field& in_owner) {
    total_time_ = 0;
    in_owner.set_fps(FPS);
    // If the scene or its box is absent, only the fall is skipped; the marks and the timer still
    // run.
    if (auto* scene = end_walk::normal_of(in_owner); scene && scene->gift_box())
        scene->gift_box()->show(stages::game::game_end::obj::gift_box::ANI_FALL);
    end_walk::show_friend_question(in_owner, 0, 0);
    end_walk::show_friend_question(in_owner, 1, FRIEND_QUESTION_DELAY);
}

void state_fall_gift_box::execute(stages::game::stage_field& in_owner, double in_elapsed) {
    total_time_ += in_elapsed;
    // Frames of 0.4 seconds give 0.4, 0.8, 1.2: the third one moves on.
    if (total_time_ < DURATION) return;
    if (auto* machine = in_owner.state_machine()) machine->change_state(&state_go_to_gift_box::getInstance());
}

}  // namespace stages::game::state::game_end::reward_mint
