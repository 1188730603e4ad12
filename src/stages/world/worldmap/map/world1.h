#pragma once
// The first world's map: the sunny meadow, two tiles tall.
#include "stages/world/worldmap/map/map_abstract.h"

namespace stages::world::worldmap::map {

class world1 : public map_abstract {
public:
    world1(worldmap* in_owner, std::int32_t in_world_index);

protected:
    void init_gate() override;
    void init_deco() override;
    void init_chaser() override;
};

}  // namespace stages::world::worldmap::map
