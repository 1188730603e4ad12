#pragma once
// One day of the attendance book: the reward type and count paid on it.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::attendance {

class attendance_data {
public:
    static constexpr const char* KEY_REWARD_TYPE = "t";
    static constexpr const char* KEY_REWARD_COUNT = "c";

    // Reads "t" and "c"; a missing or negative number reads 0.
    void load(const rt::json_value& in_row);

    std::uint32_t reward_type() const { return reward_type_; }
    void set_reward_type(std::uint32_t in_type) { reward_type_ = in_type; }
    std::uint32_t reward_count() const { return reward_count_; }
    void set_reward_count(std::uint32_t in_count) { reward_count_ = in_count; }

private:
    std::uint32_t reward_type_ = 0;
    std::uint32_t reward_count_ = 0;
};

}  // namespace logic::attendance
