#pragma once
// In a story ending, as the heroine walks off, the mint gift box falls in
// on the road behind her and question marks pop over her companions; a
// second later she turns back to it.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end::reward_mint {

class state_fall_gift_box : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double DURATION = 1;
    static constexpr double FPS = 24;
    // The right companion's question mark follows the left one's this much later.
    static constexpr double FRIEND_QUESTION_DELAY = 0.05;

    explicit state_fall_gift_box(guard) {}
    state_fall_gift_box(const state_fall_gift_box&) = delete;
    state_fall_gift_box& operator=(const state_fall_gift_box&) = delete;

    static state_fall_gift_box& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    // The box stays on the road.
    void exit(stages::game::stage_field&) override {}

private:
    double total_time_ = 0;
};

}  // namespace stages::game::state::game_end::reward_mint
