#pragma once
// The run's record as its settled result reads it when the run ends;
// implemented by the game screen's record of the run.
#include <cstdint>
#include <map>

namespace logic::game {

class irun_record {
public:
    // Tile number → count; tile number → required count.
    using tile_count_map = std::map<std::uint32_t, std::uint32_t>;
    using tile_need_map = std::map<std::uint32_t, double>;

    virtual bool is_trial_stage() const = 0;
    virtual bool is_survival_mode() const = 0;
    virtual double total_score() const = 0;
    virtual double score_add_offset() const = 0;
    virtual std::uint32_t gold() const = 0;
    virtual std::uint32_t dist() const = 0;
    virtual std::uint32_t dist_score() const = 0;
    virtual std::uint32_t combo_score() const = 0;
    virtual std::uint32_t combo_max() const = 0;
    // The score sum of one match kind.
    virtual std::int32_t get_tile_score(std::int32_t in_kind) const = 0;
    virtual const tile_count_map& get_tile_dic() const = 0;
    virtual const tile_need_map& clear_condition_tile_dic() const = 0;
    virtual std::uint32_t current_level_stage_multiplier() const = 0;
    virtual std::uint32_t current_stage_base_type() const = 0;
    virtual std::uint32_t current_stage_clear_type() const = 0;
    virtual bool current_stage_chase_is_caught() const = 0;
    virtual std::uint32_t condition_star1() const = 0;
    virtual std::uint32_t remain_distance() const = 0;
    virtual std::uint32_t dead_reason() const = 0;
    virtual double game_start_time() const = 0;
    virtual double game_end_time() const = 0;

protected:
    // Virtual, so that the run record implementing it has a virtual
    // destructor too.
    virtual ~irun_record() = default;
};

}  // namespace logic::game
