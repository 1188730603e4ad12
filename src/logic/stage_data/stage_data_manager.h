#pragma once
// Which stage is being started or played, and the rules that need a stage
// row and the player's progress together: the stars of a finished run, the
// ready panel's score-bonus level, the stage that follows a clear, the
// stage the world map offers as the player's challenge, and the boss and
// tutorial tests. It tells the world map that stage progress changed
// through its own event "event_refresh_stage" (an empty record).
#include <cstdint>
#include <map>
#include <string>

#include "logic/stage_data/data/stage_data.h"
#include "runtime/events/event_dispatcher.h"

namespace logic::stage_data {

class stage_data_manager : public rt::event_dispatcher {
    struct guard {};

public:
    static constexpr const char* EVENT_REFRESH_STAGE = "event_refresh_stage";
    // The stage levels whose start plays the tutorial.
    static constexpr std::int32_t TUTORIAL_STAGE_LV_FIRST = 1;
    static constexpr std::int32_t TUTORIAL_STAGE_LV_SECOND = 21;

    // Tile kind → count.
    using tile_map = std::map<std::uint32_t, std::uint32_t>;

    explicit stage_data_manager(guard) {}
    static stage_data_manager& getInstance();

    // Clears the current stage and its name; the play count stays.
    bool reset();

    // Stars 0 to 3 of a run that is not a survival run. Gold plays no part.
    std::uint32_t calc_star(std::uint32_t in_dead_reason, const data::stage_data* in_stage, double in_total_score,
                            std::uint32_t in_gold, const tile_map* in_get_tiles, const tile_map* in_need_tiles,
                            bool in_is_chase_catch) const;
    // The score rule: s1, s2, s3 tested in that order.
    std::uint32_t calc_star_score(const data::stage_data* in_stage, double in_total_score) const;
    // True when every required kind was collected in its count; false for
    // a missing map or an empty requirement.
    bool check_clear_get_tile(const tile_map* in_get_tiles, const tile_map* in_need_tiles) const;
    void dispatch_refresh_stage();
    // The stage is the boss stage of some world.
    bool is_boss_stage(std::int32_t in_stage_index) const;
    // The score-bonus level (-1, 0, 1 or 2) of the player's score bonus in
    // per cent against the stage's four thresholds; -1 without a stage or
    // when all four are 0.
    std::int32_t calc_score_lv_index(const data::stage_data* in_stage, std::uint32_t in_score_add) const;
    bool is_tutorial_stage(std::int32_t in_stage_lv) const {
        return TUTORIAL_STAGE_LV_FIRST == in_stage_lv || TUTORIAL_STAGE_LV_SECOND == in_stage_lv;
    }

    data::stage_data* current_stage() const { return current_stage_; }
    void set_current_stage(data::stage_data* in_stage) { current_stage_ = in_stage; }
    const std::string& current_stage_name() const { return current_stage_name_; }
    void set_current_stage_name(std::string in_value) { current_stage_name_ = std::move(in_value); }
    // The current stage's global level; -1 without one or while unnumbered.
    std::int32_t current_stage_lv() const;
    // The stage after the current one once it is cleared (itself while it
    // is not, the next world's first stage at a world's end); -1 for none.
    std::int32_t next_stage_index() const;
    // The first stage without stars on the current world's main path, or
    // its boss stage when all have stars; -1 for none. Refreshes the
    // current world first.
    std::int32_t challenge_stage_index() const;
    bool is_current_stage_survival_mode() const;
    std::int32_t current_stage_play_count() const { return current_stage_play_count_; }
    void set_current_stage_play_count(std::int32_t in_value) { current_stage_play_count_ = in_value; }

private:
    data::stage_data* current_stage_ = nullptr;
    std::string current_stage_name_;
    std::int32_t current_stage_play_count_ = 0;
};

}  // namespace logic::stage_data
