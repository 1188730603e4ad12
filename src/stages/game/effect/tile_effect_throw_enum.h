#pragma once
// Where a thrown tile flies: the horizontal direction takes LEFT, MID or
// RIGHT, the vertical one MID, TOP or BTM.
#include <cstdint>

namespace stages::game::effect {

struct tile_effect_throw_enum {
    static constexpr std::uint32_t THROW_DIRECTION_LEFT = 0;
    static constexpr std::uint32_t THROW_DIRECTION_MID = 1;
    static constexpr std::uint32_t THROW_DIRECTION_RIGHT = 2;
    static constexpr std::uint32_t THROW_DIRECTION_TOP = 3;
    static constexpr std::uint32_t THROW_DIRECTION_BTM = 4;
};

}  // namespace stages::game::effect
