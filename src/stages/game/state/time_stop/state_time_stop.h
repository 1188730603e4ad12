#pragma once
// The board stands still (or crawls) for a few seconds: after the time-stop
// booster or a time tile (7 s, countdown), at the end of a shield attack
// (2 s at 30 px/s, no countdown) and on the way back after a revival (3 s,
// countdown). The caller picks one of the three settings just before
// changing to this state; then the board speeds up again in
// state_time_stop_end.
#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}

namespace stages::game::state::time_stop {

class state_time_stop : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    static constexpr double ITEM_DURATION = 7;
    static constexpr double SHIELD_DURATION = 2;
    static constexpr double SHIELD_VELOCITY = 30;
    static constexpr double RETRY_DURATION = 3;

    explicit state_time_stop(guard) {}
    state_time_stop(const state_time_stop&) = delete;
    state_time_stop& operator=(const state_time_stop&) = delete;

    static state_time_stop& getInstance();

    // The time-stop booster or a time tile: 7 s standing, with the countdown.
    bool set_use_time_item();
    // The end of a shield attack: 2 s at a crawl, no countdown.
    bool set_use_shield();
    // After a revival's push-back: 3 s standing, with the countdown.
    bool set_retry();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // The frame of the stopped run that both time-stop states play: the
    // run's clock, its enemies and the board (standing or crawling) move on
    // and a runaway keeps beside the heroine; false when a change of state
    // during it left in_self.
    static bool update_stopped_run(stages::game::stage_field& in_stage, double in_elapsed,
                                   const common_lib::state::state<stages::game::stage_field>& in_self);

    double duration() const { return duration_; }
    bool need_show_ui() const { return need_show_ui_; }
    double velocity() const { return velocity_; }
    double total_time() const { return total_time_; }

private:
    bool configure(double in_duration, bool in_show_ui, double in_velocity);

    double total_time_ = 0;
    int current_int_time_ = -1;
    double duration_ = ITEM_DURATION;
    bool need_show_ui_ = true;
    double velocity_ = 0;
};

}  // namespace stages::game::state::time_stop
