#pragma once
// One row of the tile table: what a tile index is called, which pictures
// and animations show it, its kind and whether the player may move it.
// Fixed once made.
#include <cstdint>
#include <string>

namespace logic::tile {

struct tile_info {
    std::string name;
    std::string normal_img_path;
    std::string ui_img_path;
    std::string idle_ani_path;
    std::string over_ani_path;
    std::string explosion_ani_path;
    std::string skeleton_name;
    std::uint32_t type = 0;
    bool is_enable_move = false;
};

}  // namespace logic::tile
