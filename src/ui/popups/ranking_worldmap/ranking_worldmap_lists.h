#pragma once
// The entries of the world-map ranking's lists, read from the stores that
// keep them and copied into rows. Holds no state.
#include <vector>

#include "ui/popups/ranking_worldmap/list/row_info.h"

namespace ui::popups::ranking_worldmap {

class ranking_worldmap_lists {
public:
    // The installed friends with their last cleared stage, and the player
    // with the stage before the challenge stage (no row while the challenge
    // is the first stage or there is no world): the higher stage first,
    // then the higher score, equal entries in the order made; numbered from 1.
    static std::vector<list::row_info> stage_friends();
    // Stage rows carry their place in the list, from 1, ties included.
    static void number_by_position(std::vector<list::row_info>& io_rows);
};

}  // namespace ui::popups::ranking_worldmap
