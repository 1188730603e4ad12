#pragma once
// One level row of a full set: the experience the set needs to reach the
// row (a running total) and the score and gold bonuses in percent there.
#include <cstdint>

namespace logic::dress_room::full_set::data {

class full_set_level_data {
public:
    full_set_level_data(std::uint32_t in_score, std::uint32_t in_gold, std::uint32_t in_exp)
        : score_(in_score), gold_(in_gold), exp_(in_exp) {}

    std::uint32_t score() const { return score_; }
    void set_score(std::uint32_t in_value) { score_ = in_value; }
    std::uint32_t gold() const { return gold_; }
    void set_gold(std::uint32_t in_value) { gold_ = in_value; }
    std::uint32_t exp() const { return exp_; }
    void set_exp(std::uint32_t in_value) { exp_ = in_value; }

private:
    std::uint32_t score_;
    std::uint32_t gold_;
    std::uint32_t exp_;
};

}  // namespace logic::dress_room::full_set::data
