#pragma once
// After a goal reached without a star: the heroine runs up into the lock
// tiles that close the road, bounces 200 units back in a second, turns to
// the player sadly with the fail mark beside her head, and the frozen
// second before the result follows.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end {

class state_move_fail_hero : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double VEL = 700;
    // Thrown back at this speed and braked by as much a second.
    static constexpr double BACK_STEP_VEL = -400;
    static constexpr double BACK_STEP_ACCEL = 400;
    // The fail mark stands this far right of and above her position.
    static constexpr double FAIL_EMOTION_OFFSET_X = 100;
    static constexpr double FAIL_EMOTION_OFFSET_Y = -70;
    // The frozen moment before the result.
    static constexpr double STOP_SECONDS = 1;

    explicit state_move_fail_hero(guard) {}
    state_move_fail_hero(const state_move_fail_hero&) = delete;
    state_move_fail_hero& operator=(const state_move_fail_hero&) = delete;

    static state_move_fail_hero& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    double speed() const { return speed_; }
    double accel() const { return accel_; }
    bool is_collided() const { return is_collided_; }

private:
    double speed_ = 0;
    double accel_ = 0;
    bool is_collided_ = false;
};

}  // namespace stages::game::state::game_end
