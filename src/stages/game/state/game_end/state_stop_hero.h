#pragma once
// The end walk is over: every animation stands practically still for a
// moment, then the result decision runs. Whoever enters it sets the hold
// first; the hold is spent on the way out, so an entry that sets none holds
// no time at all instead of the last walk's.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end {

class state_stop_hero : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    // The holds of the fail walk and of the success walks.
    static constexpr double DURATION_AFTER_FAIL = 1;
    static constexpr double DURATION_AFTER_SUCCESS = 0.1;

    explicit state_stop_hero(guard) {}
    state_stop_hero(const state_stop_hero&) = delete;
    state_stop_hero& operator=(const state_stop_hero&) = delete;

    static state_stop_hero& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // Seconds to hold on the next entry.
    void set_duration(double in_seconds) { duration_ = in_seconds; }
    double duration() const { return duration_; }

private:
    double elapsed_ = 0;
    double duration_ = 0;
};

}  // namespace stages::game::state::game_end
