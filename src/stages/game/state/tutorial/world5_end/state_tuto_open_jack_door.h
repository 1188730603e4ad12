#pragma once
// Jack's door fades open; the screen rests here until the story goes on.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world5_end {

class state_tuto_open_jack_door : public tutorial::tuto_state<state_tuto_open_jack_door> {
    friend tutorial::tuto_state<state_tuto_open_jack_door>;
    state_tuto_open_jack_door() = default;

public:
    void enter(stages::game::stage_field& in_owner) override;
};

}  // namespace stages::game::state::tutorial::world5_end
