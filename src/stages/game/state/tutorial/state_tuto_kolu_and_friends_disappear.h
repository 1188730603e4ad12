#pragma once
// The heroine and her companions fade away over a second; the run pauses
// at once and nothing brings them back here.
#include "runtime/anim/tween.h"
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial {

class state_tuto_kolu_and_friends_disappear : public tuto_state<state_tuto_kolu_and_friends_disappear> {
    friend tuto_state<state_tuto_kolu_and_friends_disappear>;
    state_tuto_kolu_and_friends_disappear() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;

private:
    std::shared_ptr<rt::tween> hero_fade_ = std::make_shared<rt::tween>();
    std::shared_ptr<rt::tween> friends_fade_ = std::make_shared<rt::tween>();
};

}  // namespace stages::game::state::tutorial
