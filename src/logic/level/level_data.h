#pragma once
// One row of the level table: the score, gold and experience values of a
// level.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::level {

class level_data {
public:
    static constexpr const char* KEY_SCORE = "score";
    static constexpr const char* KEY_GOLD = "gold";
    static constexpr const char* KEY_EXP = "exp";

    void load(const rt::json_value& in_row);

    std::uint32_t score() const { return score_; }
    std::uint32_t gold() const { return gold_; }
    std::uint32_t exp() const { return exp_; }

private:
    std::uint32_t score_ = 0;
    std::uint32_t gold_ = 0;
    std::uint32_t exp_ = 0;
};

}  // namespace logic::level
