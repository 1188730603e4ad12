#pragma once
// What every tutorial state of the world screen shares: one instance for
// the program reached through getInstance, and nothing done on enter, each
// frame or on exit unless the state says so.
#include <memory>

#include "common_lib/owner/owners.h"
#include "common_lib/state/state.h"
#include "stages/world/state/tutorial/hand_off.h"

namespace stages::world {
class stage_world;
}

namespace stages::world::state::tutorial {

template <class T>
class world_tuto_state : public common_lib::state::state<stages::world::stage_world> {
public:
    world_tuto_state(const world_tuto_state&) = delete;
    world_tuto_state& operator=(const world_tuto_state&) = delete;

    static T& getInstance() {
        return common_lib::owner::application().get<T>([] { return std::unique_ptr<T>(new T()); });
    }

    void enter(stages::world::stage_world&) override {}
    void execute(stages::world::stage_world&, double) override {}
    void exit(stages::world::stage_world&) override {}

protected:
    world_tuto_state() = default;
};

// A state whose whole work is done on entering: its first frame hands the
// screen back to rest.
template <class T>
class first_frame_state : public world_tuto_state<T> {
public:
    void execute(stages::world::stage_world& in_owner, double) override { to_idle(in_owner); }
};

}  // namespace stages::world::state::tutorial
