/*
 * Marks the reward figure of the end scene with a question mark on entry, then asks for the pause
 * from execute.
 */
#include "stages/game/state/tutorial/card_shop/state_tuto_card_shop_frog_question.h"

#include "stages/game/state/game_end/end_walk.h"
#include "stages/game/state/tutorial/hand_off.h"
#include "ui/gpu/decoration.h"

namespace stages::game::state::tutorial::card_shop {

void state_tuto_card_shop_frog_question::enter(stages::game::stage_field& in_owner) {
    auto* scene = game_end::end_walk::normal_of(in_owner);
    // The const reference keeps the conditional's temporary result alive until enter ends. Without
    // a scene or figure no mark is made, but execute pauses all the same.
    const auto& figure = scene ? scene->deco_reward() : nullptr;
    if (figure) question_mark(in_owner, figure->x(), figure->y());
}

void state_tuto_card_shop_frog_question::execute(stages::game::stage_field& in_owner, double) { pause(in_owner); }

}  // namespace stages::game::state::tutorial::card_shop
