#pragma once
// The heroine reached the goal: the board is cleared, the run's result is
// settled (and, with a star, uploaded), and the end scenery comes down from
// above like a carpet pulled over the screen, at a speed that ramps from
// the board's last speed to the ending's own. Once the scenery has settled
// the heroine's walk, or the gift box, takes over.
#include <cstdint>
#include <optional>

#include "common_lib/state/state.h"
#include "logic/reward/reward_data.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state::game_end {

class state_move_carpet : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    // Speeds of the fail and the success ending, units per second.
    static constexpr double VELOCITY_FAIL = 700;
    static constexpr double VELOCITY_SUCCESS = 1000;
    // The ramp reaches the ending's speed in this many seconds.
    static constexpr double RAMP_SECONDS = 1;
    // A story's ending brakes over this many seconds to this speed.
    static constexpr double BRAKE_SECONDS = 2;
    static constexpr double BRAKE_END = 30;
    // The column she walks to: the middle of the road.
    static constexpr std::uint32_t HERO_TARGET_COL = 3;

    explicit state_move_carpet(guard) {}
    state_move_carpet(const state_move_carpet&) = delete;
    state_move_carpet& operator=(const state_move_carpet&) = delete;

    static state_move_carpet& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    double velocity() const { return velocity_; }
    double accel() const { return accel_; }
    double velocity_end() const { return velocity_end_; }
    const std::optional<logic::reward::reward_data>& reward_data() const { return reward_data_; }

private:
    void hide_obj(stages::game::stage_field& in_stage);
    void set_scene(stages::game::stage_field& in_stage);
    void set_ending_fail(stages::game::stage_field& in_stage);
    void set_ending_success(stages::game::stage_field& in_stage);
    void set_ending_tuto(stages::game::stage_field& in_stage, std::uint32_t in_story);
    // From the board's last speed to in_velocity in RAMP_SECONDS.
    void set_velocity_go(stages::game::stage_field& in_stage, double in_velocity);
    // From the scene's distance less BRAKE_END down to BRAKE_END.
    void set_velocity_stop(stages::game::stage_field& in_stage);
    // The ramp stops exactly at its target.
    void check_velocity_max();
    // Every tile of the board breaks and goes for good.
    static void clear_tile(stages::game::stage_field& in_stage);
    void next_stage(stages::game::stage_field& in_stage);

    double velocity_ = 0;
    double accel_ = 0;
    double velocity_end_ = 0;
    std::optional<logic::reward::reward_data> reward_data_;
};

}  // namespace stages::game::state::game_end
