#pragma once
// The entries of the world-map ranking's lists, read from the stores that
// keep them and copied into rows. Holds no state.
#include <vector>

#include "logic/score/ranking_info.h"
#include "logic/stage_world_ranking/ranking_stage_info.h"
#include "ui/popups/ranking_worldmap/list/row_info.h"

namespace ui::popups::ranking_worldmap {

class ranking_worldmap_lists {
public:
    // The all-players stage ranking in its order, numbered from 1.
    static std::vector<list::row_info> stage_all();
    // The installed friends with their last cleared stage, and the player
    // with the stage before the challenge stage (no row while the challenge
    // is the first stage or there is no world), in the all-players order:
    // the higher stage first, then the higher score, equal entries in the
    // order made; numbered from 1.
    static std::vector<list::row_info> stage_friends();
    // A survival ranking in its order, each row with the rank the ranking
    // gave it (equal scores share one).
    static std::vector<list::row_info> survival(const std::vector<logic::score::ranking_info>& in_rows);

private:
    // Stage rows carry their place in the list, from 1, ties included.
    static std::vector<list::row_info> numbered(const std::vector<logic::stage_world_ranking::ranking_stage_info>& in_rows);
};

}  // namespace ui::popups::ranking_worldmap
