#pragma once
// The world screen's resting state: the world tutorials come back to it
// when they are done.
#include <memory>

#include "common_lib/owner/owners.h"
#include "common_lib/state/state.h"

namespace stages::world {
class stage_world;
}

namespace stages::world::state {

class state_idle : public common_lib::state::state<stage_world> {
public:
    static state_idle& getInstance() {
        return common_lib::owner::application().get<state_idle>(
            [] { return std::unique_ptr<state_idle>(new state_idle()); });
    }
    // Resting changes nothing on the screen.
    void enter(stage_world&) override {}
    // Resting changes nothing on the screen.
    void execute(stage_world&, double) override {}
    // Resting changes nothing on the screen.
    void exit(stage_world&) override {}
};

}  // namespace stages::world::state
