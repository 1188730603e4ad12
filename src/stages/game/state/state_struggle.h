#pragma once
// The run's emergency: a tile blocks the heroine and the board stops. For a
// few seconds the player may still move and break tiles and use boosters
// to free her, while a countdown, her bubbles, a dark pulse and vibration
// press the point. Freed, the run goes back to play; when the time runs out
// the shield booster saves her once more, or the run is lost.
#include <cstdint>

#include "common_lib/state/state.h"

namespace stages::game {
class stage_field;
}  // namespace stages::game

namespace stages::game::state {

class state_struggle : public common_lib::state::state<stages::game::stage_field> {
    // Only getInstance can make one.
    struct guard {};

public:
    explicit state_struggle(guard) {}
    state_struggle(const state_struggle&) = delete;
    state_struggle& operator=(const state_struggle&) = delete;

    // The base length of a struggle in seconds.
    static constexpr double DURATION = 3;
    static constexpr std::int32_t NO_TILE = -1;
    static constexpr int VIBRATE_LAST_MS = 1000;
    static constexpr int VIBRATE_SECOND_MS = 300;
    // The break-tile button stands this far from the heroine.
    static constexpr double BTN_OFFSET_X = 15;
    static constexpr double BTN_OFFSET_Y = -50;
    // No booster chosen for the item guide.
    static constexpr std::uint32_t ITEM_NONE = 999;
    // The whole second of the struggle in which the item guide starts.
    static constexpr int ITEM_GUIDE_SECOND = 1;
    static state_struggle& getInstance();

    void enter(stages::game::stage_field& in_owner) override;
    void execute(stages::game::stage_field& in_owner, double in_elapsed) override;
    void exit(stages::game::stage_field& in_owner) override;

    // Records the tile index of what blocks her; true when it changed.
    bool set_collision_tile_index(std::int32_t in_index);
    // Offers the break-tile button when she holds one-tile shields and the
    // blocking tile cannot be moved; true when it shows.
    bool check_show_btn_break_tile(stages::game::stage_field& in_stage);

    std::int32_t collision_tile_index() const { return collision_tile_index_; }
    double duration() const { return duration_; }
    bool is_hero_dead() const { return is_hero_dead_; }
    // The booster the item guide will point at this struggle, and its slot
    // in the item bar; ITEM_NONE when none.
    std::uint32_t help_guide_item_index() const { return help_guide_item_index_; }
    std::uint32_t help_guide_item_location_index() const { return help_guide_item_location_index_; }

private:
    void announce(stages::game::stage_field& in_stage, int in_second);
    // The first booster in slot order the player may not know yet: one with
    // a first-use help, not used this run, and picked up on the board or
    // not yet introduced.
    void choose_guide_item(stages::game::stage_field& in_stage);
    // Tries once per struggle; true when the guide started and holds the run.
    bool start_item_guide(stages::game::stage_field& in_stage);

    std::int32_t current_int_time_ = -1;
    double total_time_ = 0;
    bool is_hero_dead_ = false;
    double duration_ = DURATION;
    std::int32_t collision_tile_index_ = NO_TILE;
    std::uint32_t help_guide_item_index_ = ITEM_NONE;
    std::uint32_t help_guide_item_location_index_ = 0;
};

}  // namespace stages::game::state
