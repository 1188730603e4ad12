/*
 * Supplies the first world's two tiles, gate, decorations and chaser through the hooks that the
 * base init() calls. Places are written as HEIGHT minus a distance up from the map's bottom edge.
 */
#include "stages/world/worldmap/map/world1.h"

#include "logic/enums.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/world_clips.h"

namespace stages::world::worldmap::map {

world1::world1(worldmap* in_owner, std::int32_t in_world_index) : map_abstract(in_owner, in_world_index, 1, {"1", "2"}) {}

// The first world's door is scenery: it takes no touch at all.
void world1::init_gate() {
    set_gate(std::make_shared<gate::door>(world_index()), 200, logic::enums::HEIGHT - 910);
    if (gate()) gate()->set_touchable(false);
}

void world1::init_deco() {
    const double h = logic::enums::HEIGHT;
    // The false turns off the touch bounce, which the other decorations here keep by default.
    make_deco(world_clips::LIGHT_FILE, world_clips::LIGHT, 130, h - 1100, false);
    make_deco("skeleton_anim/worldmap/obj/balloon", "balloon", 0, h - 950);
    make_deco("skeleton_anim/worldmap/obj/slime", "slime", 550, h - 1250);
    // At 1600 above the bottom, the chick stands in the second tile, which spans 1024 to 2048.
    make_deco("skeleton_anim/worldmap/obj/chick", "chick", 200, h - 1600);
}

void world1::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

}  // namespace stages::world::worldmap::map
