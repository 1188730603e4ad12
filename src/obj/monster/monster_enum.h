#pragma once
// Enemy kinds and the three moods of a moving enemy. The kind is also the
// enemy's row in the enemy table and the type that "show_enemy" carries.
#include <cstdint>

namespace obj::monster {

struct monster_enum {
    static constexpr std::uint32_t TYPE_NONE = 999;
    static constexpr std::uint32_t TYPE_BALL = 0;
    static constexpr std::uint32_t TYPE_ROBOT = 1;
    static constexpr std::uint32_t TYPE_SICKLE = 2;

    // A sickle riding down with the board.
    static constexpr std::uint32_t MODE_IDLE = 0;
    // A sickle blinking its danger mark.
    static constexpr std::uint32_t MODE_READY = 1;
    // Falling at its own speed; only now does a breaker break tiles.
    static constexpr std::uint32_t MODE_ATTACK = 2;
};

}  // namespace obj::monster
