#pragma once
// The friends' ranking of one stage (its level and depth): the best score
// of each, highest first.
#include <cstdint>
#include <vector>

#include "logic/score/ranking_data.h"

namespace logic::score {

struct score_data {
    std::uint32_t stage_level = 0;
    std::uint32_t stage_depth = 0;
    std::vector<ranking_data> data;
};

}  // namespace logic::score
