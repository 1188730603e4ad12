#pragma once
// What each cell is worth to the heroine's way: a row she can enter is
// worth much, walls and locks cost, coins and pickups attract, and a bridge
// beats everything because it is her only way across.
#include <cstdint>

#include "logic/tile/tile_enum.h"

namespace stages::game::tile::util::waypoint {

struct path_enum {
    static constexpr std::int32_t DEFAULT_SCORE = 0;
    static constexpr std::int32_t MIN_SCORE = -1000;
    static constexpr std::int32_t SCORE_ROW = 100;
    static constexpr std::int32_t SCORE_COL = -1;
    static constexpr std::int32_t SCORE_WALL = -30;
    static constexpr std::int32_t SCORE_LOCK = -20;
    static constexpr std::int32_t SCORE_SPECIAL_TILE = -10;
    static constexpr std::int32_t SCORE_COIN = 10;
    static constexpr std::int32_t SCORE_KING_COIN = 11;
    static constexpr std::int32_t SCORE_COIN_SET = 12;
    static constexpr std::int32_t SCORE_COIN_BOX = 13;
    static constexpr std::int32_t SCORE_ITEM_SUPER = 20;
    static constexpr std::int32_t SCORE_ITEM_MAKE_EMPTY = 30;
    static constexpr std::int32_t SCORE_ITEM_FEVER_POTION1 = 40;
    static constexpr std::int32_t SCORE_ITEM_FEVER_POTION2 = 41;
    static constexpr std::int32_t SCORE_ITEM_TIME = 50;
    static constexpr std::int32_t SCORE_ITEM_CANDY = 100;
    static constexpr std::int32_t SCORE_ITEM_STAR = 1000;
    static constexpr std::int32_t SCORE_ITEM_BRIDGE = 5000;

    // The worth of a cell's tile, its variants folded to the tile they
    // stand for; 0 for everything else.
    static std::int32_t get_score(logic::tile::tile_index in_index);
};

}  // namespace stages::game::tile::util::waypoint
