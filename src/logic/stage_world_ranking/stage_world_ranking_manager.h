#pragma once
// The ranking of all players by how far they have come on the world map
// (furthest stage level first, the score breaking ties), as the server
// sent it. Kept for the whole process: asked for while empty, and neither
// logout nor a screen empties it.
#include <vector>

#include "logic/stage_world_ranking/ranking_stage_info.h"

namespace logic::stage_world_ranking {

class stage_world_ranking_manager {
    struct guard {};

public:
    explicit stage_world_ranking_manager(guard) {}
    static stage_world_ranking_manager& getInstance();

    const std::vector<ranking_stage_info>& vec() const { return vec_; }
    bool push_data(ranking_stage_info in_row);
    bool reset_data();
    // Stable, so rows equal in level and score keep the answer's order;
    // false for an empty list.
    bool sort_data();
    // -1 when the left row comes first, 1 when the right one does, 0 for
    // rows equal in stage level and score.
    static int sort_stage_friend_info(const ranking_stage_info& in_left, const ranking_stage_info& in_right);

private:
    std::vector<ranking_stage_info> vec_;
};

}  // namespace logic::stage_world_ranking
