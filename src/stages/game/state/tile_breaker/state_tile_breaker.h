#pragma once
// The run's dash: the board scrolls at 750 px/s and the heroine runs
// straight through it, breaking every tile she reaches for a fixed score,
// each new row paying the dash's own row score. It closes a run whose
// mission is met, sweeps the last rows of an arrival stage, and is the star
// pickup's and the survival start's dash; a dash with a distance hands over
// to a fast-up (or fever) when the distance is run.
#include <cstdint>
#include <vector>

#include "common_lib/state/state.h"
#include "runtime/core/timers.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::tile_breaker {

class state_tile_breaker : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_tile_breaker(guard) {}
    state_tile_breaker(const state_tile_breaker&) = delete;
    state_tile_breaker& operator=(const state_tile_breaker&) = delete;

    static constexpr double START_VEL = 750;
    static constexpr double READY_DURATION = 1;
    static constexpr double CHANGE_COIN_RATIO = 0.3;

    static state_tile_breaker& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    void set_is_mission_clear(bool in_value) { is_mission_clear_ = in_value; }
    void set_need_zigzag(bool in_value) { need_zigzag_ = in_value; }
    void set_need_effect(bool in_value) { need_effect_ = in_value; }
    void set_need_change_coin(bool in_value) { need_change_coin_ = in_value; }
    // Whole rows; 0 for no limit.
    void set_distance(double in_rows) { distance_ = in_rows > 0 ? static_cast<std::uint32_t>(in_rows) : 0; }
    void set_earn_score(std::uint32_t in_value) { earn_score_ = in_value; }
    void set_dist_score(std::uint32_t in_value) { dist_score_ = in_value; }
    void set_fever_gauge_add_per_distance(std::uint32_t in_value) { fever_gauge_add_per_distance_ = in_value; }

    std::uint32_t dist_score() const { return dist_score_; }
    std::uint32_t fever_gauge_add_per_distance() const { return fever_gauge_add_per_distance_; }
    bool is_mission_clear() const { return is_mission_clear_; }
    bool need_zigzag() const { return need_zigzag_; }
    bool need_effect() const { return need_effect_; }
    bool need_change_coin() const { return need_change_coin_; }
    bool is_ready() const { return is_ready_; }
    std::uint32_t distance() const { return distance_; }
    std::uint32_t stop_dist() const { return stop_dist_; }
    std::uint32_t earn_score() const { return earn_score_; }
    std::uint32_t break_tile_count() const { return break_tile_count_; }

private:
    void break_row(stage_field& in_stage, int in_row);
    void count_broken_tile(stage_field& in_stage);

    bool is_mission_clear_ = true;
    bool is_ready_ = false;
    bool need_zigzag_ = false;
    bool need_effect_ = false;
    bool need_change_coin_ = false;
    std::uint32_t distance_ = 0;
    std::uint32_t stop_dist_ = 0;
    std::uint32_t earn_score_ = 0;
    std::uint32_t special_tile_earn_score_ = 0;
    std::uint32_t break_tile_count_ = 0;
    std::uint32_t dist_score_ = 0;
    std::uint32_t fever_gauge_add_per_distance_ = 0;
    double total_time_ = 0;
    std::vector<rt::timer_handle> sound_timers_;
};

}  // namespace stages::game::state::tile_breaker
