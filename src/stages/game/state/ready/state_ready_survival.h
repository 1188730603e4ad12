#pragma once
// The survival wait: after a second the survival lobby or the survival
// start information opens, and the run waits for the player's start.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_ready_survival : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_ready_survival(guard) {}
    state_ready_survival(const state_ready_survival&) = delete;
    state_ready_survival& operator=(const state_ready_survival&) = delete;

    static constexpr double TIME_SHOW_POPUP = 1;
    static state_ready_survival& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // True opens the survival start information after the wait's second,
    // false the survival lobby.
    void set_need_show_start_popup(bool in_value) { need_show_start_popup_ = in_value; }
    bool need_show_start_popup() const { return need_show_start_popup_; }

private:
    double total_time_ = 0;
    bool is_show_popup_ = false;
    // Kept between runs: set from outside before the wait is entered.
    bool need_show_start_popup_ = false;
};

}  // namespace stages::game::state::ready
