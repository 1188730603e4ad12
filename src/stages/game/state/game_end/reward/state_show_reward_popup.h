#pragma once
// The popup that names the reward just won opens and the scene forgets the
// reward; the reward picture fades out. The state waits until the popup
// has closed ("event_hide_new_item_popup"), on which the game screen goes
// on; without a reward that event is raised at once, as if it had closed.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end::reward {

class state_show_reward_popup : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_show_reward_popup(guard) {}
    state_show_reward_popup(const state_show_reward_popup&) = delete;
    state_show_reward_popup& operator=(const state_show_reward_popup&) = delete;

    static state_show_reward_popup& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    // The popup's closing moves the run on.
    void execute(stages::game::stage_field&, double) override {}
    // Nothing to undo.
    void exit(stages::game::stage_field&) override {}
};

}  // namespace stages::game::state::game_end::reward
