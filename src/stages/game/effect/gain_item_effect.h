#pragma once
// The layer of collected mission tiles: the tile's still picture flies from
// its cell to its counter in the top bar, shrinking and fading on the way.
// It lies above the HUD, so the flight passes over the bar.
#include <cstdint>

#include "logic/tile/tile_enum.h"
#include "runtime/display/container.h"

namespace stages::game::effect {

class gain_item_effect : public rt::container {
public:
    static constexpr const char* ATLAS = "ingame";
    static constexpr double START_ALPHA = 0.7;
    static constexpr double FLIGHT = 1;
    static constexpr double END_SIZE = 125;
    static constexpr double END_ALPHA = 0.4;
    static constexpr double FADE = 0.3;
    static constexpr double TARGET_OFFSET_X = 13;
    static constexpr double TARGET_OFFSET_Y = 23;

    gain_item_effect() { set_touchable(false); }
    // False when the tile has no still picture.
    bool make(logic::tile::tile_index in_index, double in_x, double in_y, double in_board_y, double in_dest_x,
              double in_dest_y);
};

}  // namespace stages::game::effect
