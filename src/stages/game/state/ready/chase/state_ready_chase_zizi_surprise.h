/*
 * Declares the timed state between Zizi standing still and her running off, with the elapsed time
 * as its only data.
 */
#pragma once
// Zizi is startled: a burst over her.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready::chase {

class state_ready_chase_zizi_surprise : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_chase_zizi_surprise(guard) {}
    // A copy would count a time of its own, apart from the object the state machine runs.
    state_ready_chase_zizi_surprise(const state_ready_chase_zizi_surprise&) = delete;
    state_ready_chase_zizi_surprise& operator=(const state_ready_chase_zizi_surprise&) = delete;

    // In seconds, like the elapsed time added up in execute.
    static constexpr double DURATION = 0.5;
    static state_ready_chase_zizi_surprise& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    // Set back to 0 by enter.
    double total_time_ = 0;
};

}  // namespace stages::game::state::ready::chase
