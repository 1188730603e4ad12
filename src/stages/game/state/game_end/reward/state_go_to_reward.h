#pragma once
// The heroine walks up to the reward picture at 200 units a second while
// her companions close in at half that speed; at y 600 the popup that
// names the reward opens.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end::reward {

class state_go_to_reward : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double VEL = 200;
    static constexpr double DEST_Y = 600;
    // The companions walk at this share of her speed, each as far as its line.
    static constexpr double FRIEND_SPEED_SHARE = 0.5;
    static constexpr double FRIEND_LEFT_MAX_X = 150;
    static constexpr double FRIEND_RIGHT_MIN_X = 470;

    explicit state_go_to_reward(guard) {}
    state_go_to_reward(const state_go_to_reward&) = delete;
    state_go_to_reward& operator=(const state_go_to_reward&) = delete;

    static state_go_to_reward& getInstance();

    // Nothing to prepare.
    void enter(stages::game::stage_field&) override {}
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    // Nothing to undo.
    void exit(stages::game::stage_field&) override {}

private:
    static void move_friends(stages::game::stage_field& in_stage, double in_distance);
};

}  // namespace stages::game::state::game_end::reward
