#pragma once
// The heroine turns to face the player and walks back down the road to the
// fallen gift box; at y 550 she stops, a question mark pops over her, and
// a second later the popup that names the reward opens.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end::reward_mint {

class state_go_to_gift_box : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double VEL = 200;
    static constexpr double STOP_Y = 550;
    static constexpr double STOP_DURATION = 1;

    explicit state_go_to_gift_box(guard) {}
    state_go_to_gift_box(const state_go_to_gift_box&) = delete;
    state_go_to_gift_box& operator=(const state_go_to_gift_box&) = delete;

    static state_go_to_gift_box& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    // The box goes as the popup opens.
    void exit(stages::game::stage_field& in_owner) override;

    bool is_stopped() const { return is_stopped_; }

private:
    bool is_stopped_ = false;
    double stop_time_ = 0;
};

}  // namespace stages::game::state::game_end::reward_mint
