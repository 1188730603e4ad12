#pragma once
// What one action pays: a reward type and count, which the server may
// change.
#include <cstdint>
#include <string>

namespace logic::reward::action_reward {

class action_reward_data {
public:
    action_reward_data(std::string in_name, std::uint32_t in_reward_type, std::uint32_t in_reward_count)
        : name_(std::move(in_name)), reward_type_(in_reward_type), reward_count_(in_reward_count) {}

    // A fixed label, never shown.
    const std::string& name() const { return name_; }
    std::uint32_t reward_type() const { return reward_type_; }
    void set_reward_type(std::uint32_t in_value) { reward_type_ = in_value; }
    std::uint32_t reward_count() const { return reward_count_; }
    void set_reward_count(std::uint32_t in_value) { reward_count_ = in_value; }

private:
    std::string name_;
    std::uint32_t reward_type_;
    std::uint32_t reward_count_;
};

}  // namespace logic::reward::action_reward
