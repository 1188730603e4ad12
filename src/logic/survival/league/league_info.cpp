/*
 * Stores what it is given and answers lookups by prize range. Text and prize list are moved in, so
 * the object owns them.
 */
#include "logic/survival/league/league_info.h"

#include <utility>

namespace logic::survival::league {

league_info::league_info(std::string in_name, std::string in_icon_filename, std::uint32_t in_allocation_ratio,
                         std::vector<reward::reward_detail_data> in_reward_vec,
                         reward::reward_detail_data in_common_reward)
    : name_(std::move(in_name)),
      icon_filename_(std::move(in_icon_filename)),
      allocation_ratio_(in_allocation_ratio),
      reward_vec_(std::move(in_reward_vec)),
      common_reward_(in_common_reward) {}

const reward::reward_detail_data* league_info::get_reward(std::uint32_t in_range_index) const {
    // The pointer leads into reward_vec_, so it holds only while this league_info lives.
    return in_range_index < reward_vec_.size() ? &reward_vec_[in_range_index] : nullptr;
}

}  // namespace logic::survival::league
