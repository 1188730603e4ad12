/*
 * Builds the action reward table with its default rewards and finds its rows by action number.
 * Rows are handed out as mutable pointers, through which the connect manager writes the server's
 * types and counts; a row the server doesn't name keeps its default.
 */
#include "logic/reward/action_reward/action_reward_data_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/reward/action_reward/action_reward_enum.h"
#include "logic/reward/reward_enum.h"

namespace logic::reward::action_reward {

action_reward_data_manager::action_reward_data_manager(guard) {
    using e = action_reward_enum;
    // The last argument is an amount of the reward type: 300 gold here, 2 rubies in the next row.
    data_.emplace(e::TYPE_LEVEL_UP_GOLD, action_reward_data("level_up_gold", reward_enum::TYPE_GOLD, 300));
    data_.emplace(e::TYPE_LEVEL_UP_RUBY, action_reward_data("level_up_ruby", reward_enum::TYPE_RUBY, 2));
    data_.emplace(e::TYPE_OVERTAKE_SHARE, action_reward_data("overtake_share", reward_enum::TYPE_GOLD, 50));
    data_.emplace(e::TYPE_REVIEW_WRITE1, action_reward_data("review_write1", reward_enum::TYPE_RUBY, 20));
    data_.emplace(e::TYPE_REVIEW_WRITE2, action_reward_data("review_write2", reward_enum::TYPE_HEART, 5));
    data_.emplace(e::TYPE_TUTORIAL_END, action_reward_data("tutorial_end", reward_enum::TYPE_RUBY, 30));
    data_.emplace(e::TYPE_TICKET_SHOP_ENTER_FIRST,
                  action_reward_data("ticket_shop_enter_first", reward_enum::TYPE_CRYSTAL, 30));
}

// The table lives for the process: only the server's answer changes it.
action_reward_data_manager& action_reward_data_manager::getInstance() {
    return common_lib::owner::application().get<action_reward_data_manager>(
        [] { return std::make_unique<action_reward_data_manager>(guard{}); });
}

action_reward_data* action_reward_data_manager::get_data(std::int64_t in_action_type) {
    // Tested on the 64-bit value, before the cast narrows it: 4294967296 would otherwise wrap to 0
    // and find the level-up gold row.
    if (0 > in_action_type || UINT32_MAX < in_action_type) return nullptr;
    const auto found = data_.find(static_cast<std::uint32_t>(in_action_type));
    return found == data_.end() ? nullptr : &found->second;
}

}  // namespace logic::reward::action_reward
