#pragma once
// The board's motion as a sickle takes it when it is made: it rides down
// with the board from the row above the top row until it attacks.
#include <cstddef>

namespace obj::monster {

struct sickle_additional_data {
    double tile_vel = 0;
    double tile_accel = 0;
    double tile_list_y = 0;
    std::size_t tile_length = 0;
};

}  // namespace obj::monster
