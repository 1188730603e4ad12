#pragma once
// What a lock killer's bullet aims at: the box's cell and its kind.
#include <cstdint>

#include "logic/util/position.h"

namespace stages::game::effect {

struct bullet_data {
    // Column (x) and row (y) of the box.
    logic::util::position tile_pos;
    std::uint32_t break_tile_type = 0;
};

}  // namespace stages::game::effect
