#pragma once
// The last state of a run: it decides what follows the end. A cleared run
// shows the success form; a lost one counts the failure, may show a tip,
// and then is offered a revival or goes the fail road ("show_fail_popup").
// It stays current under the result screens and offers until the screen
// leaves, starts a new run or resumes this one after a revival.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end {

class state_result : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_result(guard) {}
    state_result(const state_result&) = delete;
    state_result& operator=(const state_result&) = delete;

    static state_result& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // The revival step of the lost run decided last: the offer, or the
    // fail road when the run has revived already, a chase stage ended on
    // arrival, or nothing was offered. Nothing once the run is over.
    void on_show_chance_popup();

private:
    void set_result(stages::game::stage_field& in_stage);
    // True when a tip shows or waits; it runs the revival step when it closes.
    bool check_show_tip(stages::game::stage_field& in_stage);

    stages::game::stage_field* stage_ = nullptr;
};

}  // namespace stages::game::state::game_end
