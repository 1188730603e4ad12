#pragma once
// One survival league as the screens show it: its name, badge, the top
// percentage of players it reaches down to, the prize of each range of
// group ranks (best range first) and the prize every member gets.
#include <cstdint>
#include <string>
#include <vector>

#include "logic/reward/reward_detail_data.h"

namespace logic::survival::league {

class league_info {
public:
    league_info(std::string in_name, std::string in_icon_filename, std::uint32_t in_allocation_ratio,
                std::vector<reward::reward_detail_data> in_reward_vec, reward::reward_detail_data in_common_reward);

    const std::string& name() const { return name_; }
    // The badge's full path.
    const std::string& icon_filename() const { return icon_filename_; }
    // The league's lower bound as a top percentage of all players.
    std::uint32_t allocation_ratio() const { return allocation_ratio_; }
    const std::vector<reward::reward_detail_data>& reward_vec() const { return reward_vec_; }
    const reward::reward_detail_data& common_reward() const { return common_reward_; }
    // The prize of a rank range; null past the league's list.
    const reward::reward_detail_data* get_reward(std::uint32_t in_range_index) const;

private:
    std::string name_;
    std::string icon_filename_;
    std::uint32_t allocation_ratio_;
    std::vector<reward::reward_detail_data> reward_vec_;
    reward::reward_detail_data common_reward_;
};

}  // namespace logic::survival::league
