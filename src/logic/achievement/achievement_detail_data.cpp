/*
 * Adds rewards to a level, testing the signed numbers before the casts so that no negative becomes
 * a huge count.
 */
#include "logic/achievement/achievement_detail_data.h"

namespace logic::achievement {

bool achievement_detail_data::push_reward(std::int32_t in_type, std::int32_t in_count) {
    if (in_type < 0 || in_count <= 0) return false;
    reward_vec_.emplace_back(static_cast<std::uint32_t>(in_type), static_cast<std::uint32_t>(in_count));
    return true;
}

}  // namespace logic::achievement
