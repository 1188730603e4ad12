#pragma once
// The heroine walks up the end scene to the line where she fades away.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::card_shop {

class state_tuto_card_shop_kolu_move : public tutorial::tuto_state<state_tuto_card_shop_kolu_move> {
    friend tutorial::tuto_state<state_tuto_card_shop_kolu_move>;
    state_tuto_card_shop_kolu_move() = default;

public:
    static constexpr double VEL = 200;
    static constexpr double DEST_Y = 500;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
};

}  // namespace stages::game::state::tutorial::card_shop
