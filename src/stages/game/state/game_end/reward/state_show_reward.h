#pragma once
// The gift box she bumped into turns into the picture of the reward,
// 100 units wide, and question marks pop over her and her companions;
// half a second later she walks up to it.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end::reward {

class state_show_reward : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double DURATION = 0.5;
    // The companions' question marks follow hers this much later each.
    static constexpr double FRIEND_QUESTION_DELAY = 0.1;

    explicit state_show_reward(guard) {}
    state_show_reward(const state_show_reward&) = delete;
    state_show_reward& operator=(const state_show_reward&) = delete;

    static state_show_reward& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    // The reward's picture in place of the box; nothing for a reward
    // without a picture.
    static void show_reward(stages::game::stage_field& in_stage);
    static void show_question(stages::game::stage_field& in_stage);

    double total_time_ = 0;
};

}  // namespace stages::game::state::game_end::reward
