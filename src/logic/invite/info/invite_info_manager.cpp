/*
 * Builds the table of reward steps once for the application and hands out pointers into it,
 * through which connect_manager overwrites the rewards while the keys stay fixed.
 */
#include "logic/invite/info/invite_info_manager.h"

#include <memory>

#include "common_lib/owner/owners.h"
#include "logic/invite/invite_enum.h"
#include "logic/reward/reward_enum.h"

namespace logic::invite::info {

invite_info_manager::invite_info_manager(guard) {
    using reward::reward_enum;
    const invite_info_data steps[] = {
        {10, reward_enum::TYPE_ITEM_FIREWORK, 5},
        {20, reward_enum::TYPE_HEART_UNLIMITED, 5},
        {30, reward_enum::TYPE_DRESS_MAGICIAN, 1},
        {40, reward_enum::TYPE_HEART_UNLIMITED, 24},
        {invite_enum::INVITE_COUNT_ALREADY_EXIST, reward_enum::TYPE_RUBY, 10},
    };
    // Keys must differ: emplace would drop a second step with the same count.
    for (const invite_info_data& each : steps) data_.emplace(each.invite_count(), each);
}

invite_info_manager& invite_info_manager::getInstance() {
    return common_lib::owner::application().get<invite_info_manager>(
        [] { return std::make_unique<invite_info_manager>(guard{}); });
}

// Matches the exact count: 20 finds a step, 25 gives null.
invite_info_data* invite_info_manager::get_item(std::uint32_t in_invite_count) {
    const auto found = data_.find(in_invite_count);
    return found == data_.end() ? nullptr : &found->second;
}

}  // namespace logic::invite::info
