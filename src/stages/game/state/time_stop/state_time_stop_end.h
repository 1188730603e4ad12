#pragma once
// After a time stop the board regains, in 1.5 s, the speed it had before,
// then play goes on.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::time_stop {

class state_time_stop_end : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double DURATION = 1.5;

    explicit state_time_stop_end(guard) {}
    state_time_stop_end(const state_time_stop_end&) = delete;
    state_time_stop_end& operator=(const state_time_stop_end&) = delete;

    static state_time_stop_end& getInstance();

    // The speed the board starts from: the stop's own speed.
    void set_velocity(double in_velocity) { velocity_ = in_velocity; }
    double velocity() const { return velocity_; }

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    double velocity_ = 0;
};

}  // namespace stages::game::state::time_stop
