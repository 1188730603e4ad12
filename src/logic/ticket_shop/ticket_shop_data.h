#pragma once
// One prize of the ticket roulette: its slot on the wheel (the number the
// draws name), the reward type and count it pays, and its chance in percent
// in the draw made on the device. Fixed once built.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace logic::ticket_shop {

class ticket_shop_data {
public:
    static constexpr const char* KEY_INDEX = "i";
    static constexpr const char* KEY_REWARD_INDEX = "g";
    static constexpr const char* KEY_REWARD_COUNT = "c";
    static constexpr const char* KEY_PROBABILITY = "p";

    ticket_shop_data() = default;
    ticket_shop_data(std::uint32_t in_index, std::uint32_t in_reward_index, std::uint32_t in_reward_count,
                     double in_probability)
        : index_(in_index), reward_index_(in_reward_index), reward_count_(in_reward_count), probability_(in_probability) {}

    // Reads the four keys; a missing or negative number reads as 0.
    bool load(const rt::json_value& in_row);

    std::uint32_t index() const { return index_; }
    std::uint32_t reward_index() const { return reward_index_; }
    std::uint32_t reward_count() const { return reward_count_; }
    double probability() const { return probability_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t reward_index_ = 0;
    std::uint32_t reward_count_ = 0;
    double probability_ = 0;
};

}  // namespace logic::ticket_shop
