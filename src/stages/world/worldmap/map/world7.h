#pragma once
// The map of world 7, the toy cloud harbour, 3 tiles tall: pictures and clips
// laid out in the same map-local form as the first four worlds.
#include "stages/world/worldmap/map/map_abstract.h"

namespace stages::world::worldmap::map {

class world7 : public map_abstract {
public:
    world7(worldmap* in_owner, std::int32_t in_world_index);

protected:
    void init_gate() override;
    void init_deco() override;
    void init_chaser() override;
};

}  // namespace stages::world::worldmap::map
