/*
 * Holds the world ranking rows and puts them in ranking order. Pushing only appends, so a refill
 * goes reset_data, push_data for each row, then sort_data; until the sort, the rows stand in the
 * order they came.
 */
#include "logic/stage_world_ranking/stage_world_ranking_manager.h"

#include <algorithm>
#include <memory>

#include "common_lib/owner/owners.h"

namespace logic::stage_world_ranking {

stage_world_ranking_manager& stage_world_ranking_manager::getInstance() {
    return common_lib::owner::application().get<stage_world_ranking_manager>(
        [] { return std::make_unique<stage_world_ranking_manager>(guard{}); });
}

bool stage_world_ranking_manager::push_data(ranking_stage_info in_row) {
    vec_.push_back(std::move(in_row));
    return true;
}

bool stage_world_ranking_manager::reset_data() {
    vec_.clear();
    return true;
}

bool stage_world_ranking_manager::sort_data() {
    if (vec_.empty()) return false;
    // The sort is stable, so players equal in both level and score keep the order in which they
    // were pushed.
    std::stable_sort(vec_.begin(), vec_.end(), [](const ranking_stage_info& in_a, const ranking_stage_info& in_b) {
        return sort_stage_friend_info(in_a, in_b) < 0;
    });
    return true;
}

// Negative means the left row ranks first. Level 12 with score 50 comes before level 10 with score
// 900, as the score is compared only between equal levels.
int stage_world_ranking_manager::sort_stage_friend_info(const ranking_stage_info& in_left,
                                                        const ranking_stage_info& in_right) {
    if (in_left.stage_level() != in_right.stage_level()) return in_left.stage_level() > in_right.stage_level() ? -1 : 1;
    if (in_left.score() != in_right.score()) return in_left.score() > in_right.score() ? -1 : 1;
    return 0;
}

}  // namespace logic::stage_world_ranking
