#pragma once
// What one row of the world-map ranking shows, copied from the ranking it
// comes from: a stage ranking fills the stage level, a survival ranking the
// score. A rank of 0 means "not ranked".
#include <cstdint>
#include <string>

namespace ui::popups::ranking_worldmap::list {

enum class row_kind { stage_all, stage_friend, survival_all, survival_friend };

struct row_info {
    std::string uid;
    std::string name;
    std::int64_t rank = 0;
    std::int64_t full_set_index = 0;
    std::uint32_t stage_level = 0;
    double score = 0;
};

}  // namespace ui::popups::ranking_worldmap::list
