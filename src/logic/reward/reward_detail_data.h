#pragma once
// One reward as a fixed (type, count) pair, as achievement levels and
// league prizes list them.
#include <cstdint>

namespace logic::reward {

class reward_detail_data {
public:
    reward_detail_data(std::uint32_t in_type, std::uint32_t in_count) : type_(in_type), count_(in_count) {}

    // A number of reward_enum.
    std::uint32_t type() const { return type_; }
    std::uint32_t count() const { return count_; }

private:
    std::uint32_t type_;
    std::uint32_t count_;
};

}  // namespace logic::reward
