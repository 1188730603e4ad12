#pragma once
// The heroine fades away; a second later the lesson goes on.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::card_shop {

class state_tuto_card_shop_kolu_disappear : public tutorial::tuto_state<state_tuto_card_shop_kolu_disappear> {
    friend tutorial::tuto_state<state_tuto_card_shop_kolu_disappear>;
    state_tuto_card_shop_kolu_disappear() = default;

public:
    static constexpr double FADE_SEC = 1;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;

private:
    double timer_ = 0;
};

}  // namespace stages::game::state::tutorial::card_shop
