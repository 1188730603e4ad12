#pragma once
// What the heroine can say in her speech bubble, and what she says when the
// player taps her.
#include <cstdint>

namespace stages::game::game_ui::bubble_help {

class bubble_help_enum {
public:
    static constexpr std::uint32_t TYPE_NONE = 0;
    static constexpr std::uint32_t TYPE_MATCH = 1;
    static constexpr std::uint32_t TYPE_AUTO_MOVE = 2;
    static constexpr std::uint32_t TYPE_HELP_SEC3 = 3;
    static constexpr std::uint32_t TYPE_THANKS = 4;
    static constexpr std::uint32_t TYPE_OOPS = 5;
    static constexpr std::uint32_t TYPE_HELP_SEC2 = 6;
    static constexpr std::uint32_t TYPE_HELP_SEC1 = 7;
    static constexpr std::uint32_t TYPE_DONT_TOUCH = 8;
    static constexpr std::uint32_t TYPE_NEED_GOLD = 9;
    static constexpr std::uint32_t TYPE_MISSION_NOTICE = 10;

    // Half the taps tell the player she runs by herself; the rest are
    // split evenly between the three hints.
    static std::uint32_t get_random_type_when_touch_kolu();
};

}  // namespace stages::game::game_ui::bubble_help
