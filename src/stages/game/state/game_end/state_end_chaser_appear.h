#pragma once
// The chaser has caught the heroine (she stayed blocked too long, ran out
// of moves, or the runaway got away): it lunges at her for a moment and the
// run ends in state_end.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::game_end {

class state_end_chaser_appear : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double DURATION = 1.5;
    static constexpr double LUNGE_SECONDS = 1;
    // The death sound plays on the first frame past this.
    static constexpr double DEATH_SOUND_DELAY = 0.3;

    explicit state_end_chaser_appear(guard) {}
    state_end_chaser_appear(const state_end_chaser_appear&) = delete;
    state_end_chaser_appear& operator=(const state_end_chaser_appear&) = delete;

    static state_end_chaser_appear& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    double elapsed() const { return elapsed_; }
    bool is_played_death_sound() const { return is_played_death_sound_; }

private:
    double elapsed_ = 0;
    bool is_played_death_sound_ = false;
};

}  // namespace stages::game::state::game_end
