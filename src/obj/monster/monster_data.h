#pragma once
// One row of the enemy table: the enemy's size in cells, its falling speed,
// its warning time and whether it smashes the tiles it passes.
#include <cstdint>

#include "runtime/codec/json_codec.h"

namespace obj::monster {

class monster_data {
public:
    static constexpr const char* KEY_WIDTH = "width";
    static constexpr const char* KEY_HEIGHT = "height";
    static constexpr const char* KEY_VEL = "vel";
    static constexpr const char* KEY_COUNT = "count";
    static constexpr const char* KEY_IS_BREAK = "is_break";

    monster_data() = default;
    explicit monster_data(const rt::json_value& in_row);

    // Columns covered, counted rightwards from the enemy's column.
    std::uint32_t width() const { return width_; }
    std::uint32_t height() const { return height_; }
    // Design units per second, downwards.
    double vel() const { return vel_; }
    // Ball and robot: seconds the warning blinks. Sickle: blinks of its mark.
    double ready_sec() const { return ready_sec_; }
    bool is_break_tile() const { return is_break_tile_; }

private:
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    double vel_ = 0;
    double ready_sec_ = 0;
    bool is_break_tile_ = false;
};

}  // namespace obj::monster
