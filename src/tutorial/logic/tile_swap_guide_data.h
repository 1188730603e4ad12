#pragma once
// One board move the running tutorial step allows: a cell (column 0..6,
// row 0 nearest the heroine) and the board's direction code (1 left,
// 2 right, 3 up, 4 down).
#include <cstdint>

namespace tutorial::logic {

struct tile_swap_guide_data {
    std::uint32_t tile_x = 0;
    std::uint32_t tile_y = 0;
    std::uint32_t move_dir = 0;

    bool is_right(std::uint32_t in_tile_x, std::uint32_t in_tile_y, std::uint32_t in_move_dir) const {
        return tile_x == in_tile_x && tile_y == in_tile_y && move_dir == in_move_dir;
    }
};

}  // namespace tutorial::logic
