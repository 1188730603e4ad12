/*
 * Picks the map class by world level, builds the map and hands it over to the caller. The world
 * index takes no part in the choice; it is only passed on to the map.
 */
#include "stages/world/worldmap/map/map_factory.h"

#include "stages/world/worldmap/map/world1.h"
#include "stages/world/worldmap/map/world2.h"
#include "stages/world/worldmap/map/world3.h"
#include "stages/world/worldmap/map/world4.h"
#include "stages/world/worldmap/map/world5.h"
#include "stages/world/worldmap/map/world6.h"
#include "stages/world/worldmap/map/world7.h"
#include "stages/world/worldmap/map/world8.h"

namespace stages::world::worldmap::map {

std::unique_ptr<map_abstract> map_factory::make(worldmap* in_owner, std::int32_t in_world_index,
                                                std::uint32_t in_world_level) const {
    std::unique_ptr<map_abstract> made;
    switch (in_world_level) {
        case 1: made = std::make_unique<world1>(in_owner, in_world_index); break;
        case 2: made = std::make_unique<world2>(in_owner, in_world_index); break;
        case 3: made = std::make_unique<world3>(in_owner, in_world_index); break;
        case 4: made = std::make_unique<world4>(in_owner, in_world_index); break;
        case 5: made = std::make_unique<world5>(in_owner, in_world_index); break;
        case 6: made = std::make_unique<world6>(in_owner, in_world_index); break;
        case 7: made = std::make_unique<world7>(in_owner, in_world_index); break;
        case 8: made = std::make_unique<world8>(in_owner, in_world_index); break;
        // Level 0 and levels from 9 up leave here, before init() would be called on a null
        // pointer.
        default: return nullptr;
    }
    // init() calls virtual hooks such as init_gate() and init_deco(). Called from the base
    // constructor they would not reach the world's overrides, so it waits until the whole object
    // exists.
    made->init();
    return made;
}

}  // namespace stages::world::worldmap::map
