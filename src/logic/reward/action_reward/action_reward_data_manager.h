#pragma once
// The action reward table: the seven actions with what each pays, built
// in; the server's answer may change a row's reward but adds none.
#include <cstdint>
#include <map>

#include "logic/reward/action_reward/action_reward_data.h"

namespace logic::reward::action_reward {

class action_reward_data_manager {
    struct guard {};

public:
    explicit action_reward_data_manager(guard);
    static action_reward_data_manager& getInstance();

    // Null for an action without a row.
    action_reward_data* get_data(std::int64_t in_action_type);

private:
    std::map<std::uint32_t, action_reward_data> data_;
};

}  // namespace logic::reward::action_reward
