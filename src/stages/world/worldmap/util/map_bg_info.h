#pragma once
// One background tile of one world's map: the world level and the tile's
// number counted from the map's bottom.
namespace stages::world::worldmap::util {

class map_bg_info {
public:
    map_bg_info(int in_world_level = -1, int in_bg_index = -1) : world_level_(in_world_level), bg_index_(in_bg_index) {}

    int world_level() const { return world_level_; }
    int bg_index() const { return bg_index_; }
    bool operator==(const map_bg_info&) const = default;

private:
    int world_level_;
    int bg_index_;
};

}  // namespace stages::world::worldmap::util
