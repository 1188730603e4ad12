#pragma once
// The boosters that act at the start of the run are presented one after
// the other; a short hold after the last one.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::ready {

class state_item_appear : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_item_appear(guard) {}
    state_item_appear(const state_item_appear&) = delete;
    state_item_appear& operator=(const state_item_appear&) = delete;

    static constexpr double DURATION = 0.2;
    static state_item_appear& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

private:
    double total_time_ = 0;
};

}  // namespace stages::game::state::ready
