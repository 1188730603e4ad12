/*
 * Draws a random tap reply, weighting the types by how often they are listed.
 */
#include "stages/game/game_ui/bubble_help/bubble_help_enum.h"

#include <array>

#include "runtime/core/loop.h"

namespace stages::game::game_ui::bubble_help {

std::uint32_t bubble_help_enum::get_random_type_when_touch_kolu() {
    static constexpr std::array<std::uint32_t, 6> TOUCH_TYPES{TYPE_AUTO_MOVE, TYPE_AUTO_MOVE, TYPE_AUTO_MOVE,
                                                              TYPE_DONT_TOUCH, TYPE_NEED_GOLD, TYPE_MISSION_NOTICE};
    // A draw of 0.5 gives slot 3, TYPE_DONT_TOUCH; the index stays in range because next() is
    // below 1.
    return TOUCH_TYPES[static_cast<std::size_t>(rt::loop::current().rng().next() * TOUCH_TYPES.size())];
}

}  // namespace stages::game::game_ui::bubble_help
