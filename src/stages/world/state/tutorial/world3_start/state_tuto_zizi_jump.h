#pragma once
// Zizi's jump away, grown and shrunk about her own middle; on landing she
// faces the heroine and the story goes on.
#include <memory>

#include "stages/world/state/tutorial/world_tuto_state.h"

namespace stages::world::state::tutorial::world3_start {

class state_tuto_zizi_jump : public world_tuto_state<state_tuto_zizi_jump> {
    friend world_tuto_state<state_tuto_zizi_jump>;
    state_tuto_zizi_jump() = default;

public:
    static constexpr double DURATION = 1;
    void enter(stages::world::stage_world& in_owner) override;
    void execute(stages::world::stage_world& in_owner, double in_elapsed) override;

private:
    double dest_y_ = 0;
    bool is_arrive_ = false;
    std::shared_ptr<bool> alive_;
};

}  // namespace stages::world::state::tutorial::world3_start
