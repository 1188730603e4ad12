#pragma once
// A run lost on the way: the result is settled, the field is cleared, the
// heroine is blown away by the enemy that hit her or has vanished into the
// chaser, the failed banner shows (no star), and after a moment the result
// decision takes over.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end {

class state_end : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double DURATION = 1.5;

    explicit state_end(guard) {}
    state_end(const state_end&) = delete;
    state_end& operator=(const state_end&) = delete;

    static state_end& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // Every enemy goes, the danger warnings hide and the chaser fades out.
    static void hide_obj(stages::game::stage_field& in_stage);

private:
    double elapsed_ = 0;
};

}  // namespace stages::game::state::game_end
