#pragma once
// After a first clear outside the stories: the heroine runs up into the
// gold gift box standing on the road, bounces 150 units back in a second
// and pushes the box up as she slides, then the box opens.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end::reward {

class state_meet_gift_box : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double VEL = 1000;
    // Thrown back at this speed and braked by as much a second.
    static constexpr double BACK_STEP_VEL = -300;
    static constexpr double BACK_STEP_ACCEL = 300;
    // Her animation after the bump.
    static constexpr double HERO_FPS = 24;

    explicit state_meet_gift_box(guard) {}
    state_meet_gift_box(const state_meet_gift_box&) = delete;
    state_meet_gift_box& operator=(const state_meet_gift_box&) = delete;

    static state_meet_gift_box& getInstance();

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

}  // namespace stages::game::state::game_end::reward
