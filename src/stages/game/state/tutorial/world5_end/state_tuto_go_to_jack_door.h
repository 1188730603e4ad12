#pragma once
// World 5's end: the heroine walks up to Jack's door, her companions
// turning and following once she is half-way.
#include "stages/game/state/tutorial/tuto_state.h"

namespace stages::game::state::tutorial::world5_end {

class state_tuto_go_to_jack_door : public tutorial::tuto_state<state_tuto_go_to_jack_door> {
    friend tutorial::tuto_state<state_tuto_go_to_jack_door>;
    state_tuto_go_to_jack_door() = default;

public:
    static constexpr double VEL = 200;
    static constexpr double DEST_Y = 300;
    static constexpr double FRIEND_MOVE_START_Y = 500;
    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;

private:
    bool did_start_move_friends_ = false;
};

}  // namespace stages::game::state::tutorial::world5_end
