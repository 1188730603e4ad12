#pragma once
// What every tutorial state of the game screen shares: one instance per
// run reached through getInstance, and nothing done on enter, each frame
// or on exit unless the state says so.
#include <memory>

#include "common_lib/owner/owners.h"
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::tutorial {

template <class T>
class tuto_state : public common_lib::state::state<stages::game::stage_field> {
public:
    tuto_state(const tuto_state&) = delete;
    tuto_state& operator=(const tuto_state&) = delete;

    static T& getInstance() {
        return common_lib::owner::run().get<T>([] { return std::unique_ptr<T>(new T()); });
    }

    void enter(stages::game::stage_field&) override {}
    void execute(stages::game::stage_field&, double) override {}
    void exit(stages::game::stage_field&) override {}

protected:
    tuto_state() = default;
};

}  // namespace stages::game::state::tutorial
