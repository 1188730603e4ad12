#pragma once
// Which folder of world-map backgrounds each world level draws from.
#include <cstdint>
#include <string>

namespace logic::all_world {

struct all_world_enum {
    // "world1/" to "world8/" for levels 1 to 8, "world1/" for any other.
    static std::string get_img_path(std::int32_t in_world_level);
    // How many background pictures the level's folder holds.
    static std::uint32_t get_img_count(std::int32_t in_world_level);
};

}  // namespace logic::all_world
