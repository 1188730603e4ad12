#pragma once
// Makes the map of a world level: the eight worlds of the game each have
// their own; any other level gets none, and that world shows no map.
#include <cstdint>
#include <memory>

namespace stages::world::worldmap {
class worldmap;
}

namespace stages::world::worldmap::map {

class map_abstract;

class map_factory {
public:
    static constexpr std::uint32_t MAX_WORLD_LEVEL = 8;

    // Made and built; null for a level without a map.
    std::unique_ptr<map_abstract> make(worldmap* in_owner, std::int32_t in_world_index, std::uint32_t in_world_level) const;
};

}  // namespace stages::world::worldmap::map
