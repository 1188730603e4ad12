#pragma once
// A question mark over the end scene's reward figure (the frog, or a
// pumpkin); then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::card_shop {

class state_tuto_card_shop_frog_question : public tutorial::tuto_state<state_tuto_card_shop_frog_question> {
    friend tutorial::tuto_state<state_tuto_card_shop_frog_question>;
    state_tuto_card_shop_frog_question() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::card_shop
