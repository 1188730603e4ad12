#pragma once
// The end scene's card-shop icon fades in; then the pause.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::card_shop {

class state_tuto_card_shop_icon_appear : public tutorial::tuto_state<state_tuto_card_shop_icon_appear> {
    friend tutorial::tuto_state<state_tuto_card_shop_icon_appear>;
    state_tuto_card_shop_icon_appear() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::card_shop
