#pragma once
// The world screen's brain: the state machine the world tutorials run in.
// It has no state at first, so its step does nothing until a tutorial
// enters one.
#include <memory>

#include "common_lib/state/state_machine.h"

namespace stages::world {

class stage_world;

class brain {
public:
    using machine = common_lib::state::state_machine<stage_world>;

    explicit brain(stage_world& in_owner) : state_machine_(std::make_unique<machine>(in_owner)) {}

    bool clear() {
        state_machine_.reset();
        return true;
    }
    machine* state_machine() const { return state_machine_.get(); }

private:
    std::unique_ptr<machine> state_machine_;
};

}  // namespace stages::world
