#pragma once
// One level of an achievement, normal or daily: the kind of event it
// counts, its target and its rewards (0, 1 or 2, in table order).
#include <cstdint>
#include <vector>

#include "logic/reward/reward_detail_data.h"

namespace logic::achievement {

class achievement_detail_data {
public:
    achievement_detail_data(std::int32_t in_condition_index, double in_condition_value)
        : condition_index_(in_condition_index), condition_value_(in_condition_value) {}

    // Refuses a type below 0 or a count of 0 or less.
    bool push_reward(std::int32_t in_type, std::int32_t in_count);

    std::int32_t condition_index() const { return condition_index_; }
    // The target.
    double condition_value() const { return condition_value_; }
    const std::vector<reward::reward_detail_data>& reward_vec() const { return reward_vec_; }

private:
    std::int32_t condition_index_;
    double condition_value_;
    std::vector<reward::reward_detail_data> reward_vec_;
};

}  // namespace logic::achievement
