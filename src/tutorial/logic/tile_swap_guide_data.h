#pragma once
// One board move the running tutorial step allows: a cell (column 0..6,
// row 0 nearest the heroine) and the board's direction code (1 left,
// 2 right, 3 up, 4 down).
#include <cstdint>
#include <optional>

#include "runtime/events/payload.h"

namespace tutorial::logic {

struct tile_swap_guide_data {
    // How the board passes a guide with a step: {tile_x, tile_y, dir}.
    static constexpr const char* KEY_TILE_X = "tile_x";
    static constexpr const char* KEY_TILE_Y = "tile_y";
    static constexpr const char* KEY_DIR = "dir";

    std::uint32_t tile_x = 0;
    std::uint32_t tile_y = 0;
    std::uint32_t move_dir = 0;

    bool is_right(std::uint32_t in_tile_x, std::uint32_t in_tile_y, std::uint32_t in_move_dir) const {
        return tile_x == in_tile_x && tile_y == in_tile_y && move_dir == in_move_dir;
    }

    rt::payload to_payload() const {
        return rt::payload(rt::payload_record{{KEY_TILE_X, rt::payload(tile_x)},
                                              {KEY_TILE_Y, rt::payload(tile_y)},
                                              {KEY_DIR, rt::payload(move_dir)}});
    }
    // None when the data is not a guide.
    static std::optional<tile_swap_guide_data> from(const rt::payload& in_data) {
        if (!in_data.has(KEY_TILE_X) || !in_data.has(KEY_TILE_Y) || !in_data.has(KEY_DIR)) return std::nullopt;
        return tile_swap_guide_data{static_cast<std::uint32_t>(in_data[KEY_TILE_X].as_uint()),
                                    static_cast<std::uint32_t>(in_data[KEY_TILE_Y].as_uint()),
                                    static_cast<std::uint32_t>(in_data[KEY_DIR].as_uint())};
    }
};

}  // namespace tutorial::logic
