/*
 * Maps a world level to its picture folder and picture count, sending any level outside 1 to 8 to
 * level 1 in both, so path and count stay matched.
 */
#include "logic/all_world/all_world_enum.h"

#include <array>

namespace logic::all_world {

namespace {

constexpr std::int32_t LEVEL_COUNT = 8;
constexpr std::array<std::uint32_t, LEVEL_COUNT> IMG_COUNTS = {2, 2, 3, 3, 2, 3, 3, 3};

bool is_known_level(std::int32_t in_level) { return 1 <= in_level && LEVEL_COUNT >= in_level; }

}  // namespace

std::string all_world_enum::get_img_path(std::int32_t in_world_level) {
    return "world" + std::to_string(is_known_level(in_world_level) ? in_world_level : 1) + "/";
}

std::uint32_t all_world_enum::get_img_count(std::int32_t in_world_level) {
    // Level 3 reads place 2, which holds 3; level 9 reads place 0, which holds 2.
    return IMG_COUNTS[static_cast<std::size_t>(is_known_level(in_world_level) ? in_world_level - 1 : 0)];
}

}  // namespace logic::all_world
