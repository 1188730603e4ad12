#pragma once
// One row of the survival level table: the level, its name, what opens it
// (a cleared stage and a best survival score) and what it adds to a
// survival run (score and gold bonus in percent, seconds per fever, start
// dash rows). An effect of 0 is no effect.
#include <cstdint>
#include <string>

#include "runtime/codec/json_codec.h"

namespace logic::survival {

class survival_data {
public:
    // Every number reads 0 when missing or not numeric. True.
    bool load(const rt::json_value& in_row);

    std::uint32_t level() const { return level_; }
    const std::string& name() const { return name_; }
    // The stage level (depth 0) that must hold a star.
    std::uint32_t unlock_stage() const { return unlock_stage_; }
    std::uint32_t unlock_survival_score() const { return unlock_survival_score_; }
    std::uint32_t effect_score() const { return effect_score_; }
    std::uint32_t effect_fever_time() const { return effect_fever_time_; }
    std::uint32_t effect_dash_distance() const { return effect_dash_distance_; }
    std::uint32_t effect_gold() const { return effect_gold_; }

private:
    std::uint32_t level_ = 0;
    std::string name_;
    std::uint32_t unlock_stage_ = 0;
    std::uint32_t unlock_survival_score_ = 0;
    std::uint32_t effect_score_ = 0;
    std::uint32_t effect_fever_time_ = 0;
    std::uint32_t effect_dash_distance_ = 0;
    std::uint32_t effect_gold_ = 0;
};

}  // namespace logic::survival
