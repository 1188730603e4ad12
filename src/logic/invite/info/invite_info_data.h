#pragma once
// One reward step of the invitations: the invite count at which it pays,
// and the reward (a reward type and a count; for unlimited hearts the
// count is hours).
#include <cstdint>

namespace logic::invite::info {

class invite_info_data {
public:
    invite_info_data(std::uint32_t in_invite_count, std::uint32_t in_reward_type, std::uint32_t in_reward_count)
        : invite_count_(in_invite_count), reward_type_(in_reward_type), reward_count_(in_reward_count) {}

    std::uint32_t invite_count() const { return invite_count_; }
    std::uint32_t reward_type() const { return reward_type_; }
    void set_reward_type(std::uint32_t in_value) { reward_type_ = in_value; }
    std::uint32_t reward_count() const { return reward_count_; }
    void set_reward_count(std::uint32_t in_value) { reward_count_ = in_value; }

private:
    std::uint32_t invite_count_;
    std::uint32_t reward_type_;
    std::uint32_t reward_count_;
};

}  // namespace logic::invite::info
