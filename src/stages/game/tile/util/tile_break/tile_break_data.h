#pragma once
// What a match rule breaks: groups of cells from a start cell stepping
// along the match's direction, and single cells that receive a coin.
#include <cstdint>

#include "logic/util/position.h"

namespace stages::game::tile::util::tile_break {

struct tile_break_data {
    logic::util::position start;
    std::uint32_t count = 0;
};

struct make_coin_data {
    logic::util::position pos;
    std::uint32_t type = 0;
};

}  // namespace stages::game::tile::util::tile_break
