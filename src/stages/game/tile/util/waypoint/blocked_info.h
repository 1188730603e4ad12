#pragma once
// Why a cell stops the heroine's way: a tile she cannot pass or an enemy on it.
#include <cstdint>

#include "logic/tile/tile_enum.h"

namespace stages::game::tile::util::waypoint {

struct blocked_info {
    static constexpr std::uint32_t TYPE_NONE = 0;
    static constexpr std::uint32_t TYPE_TILE = 1;
    static constexpr std::uint32_t TYPE_MONSTER = 2;
    static constexpr std::uint32_t TYPE_ETC = 3;

    std::uint32_t type = TYPE_NONE;
    std::int32_t pos_y = 0;
    logic::tile::tile_index tile_index = logic::tile::tile_enum::TILE_NONE;
};

}  // namespace stages::game::tile::util::waypoint
