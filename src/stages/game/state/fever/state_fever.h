#pragma once
// The fever proper: the board runs at a fixed speed for the fever's
// duration over the fever background, and whatever she runs into bursts
// into coins. A time tile taken now lengthens it.
#include "stages/game/state/fever/state_fever_abstract.h"

namespace stages::game::state::fever {

class state_fever : public state_fever_abstract {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_fever(guard) {}
    state_fever(const state_fever&) = delete;
    state_fever& operator=(const state_fever&) = delete;

    static constexpr double VELOCITY = 140;
    static state_fever& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // The run's state is one from which a full gauge may start a fever.
    static bool check_start(stages::game::stage_field& in_stage);
    // Lengthens the running fever; true.
    bool add_duration(double in_seconds);

    double duration() const { return duration_; }
    double last_velocity() const { return last_velocity_; }
    bool is_succeeded_restore_velocity() const { return is_succeeded_restore_velocity_; }

protected:
    bool set_tile_list_enter(stages::game::tile::tile_list& in_board) override;

private:
    double duration_ = 0;
    double last_velocity_ = 0;
    bool is_succeeded_restore_velocity_ = false;
};

}  // namespace stages::game::state::fever
