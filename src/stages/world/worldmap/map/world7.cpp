/*
 * Lays out world 7's map from a door gate, repeated dolls, trees and balloons, one light and the
 * shared chaser, leaving the rest to map_abstract. Positions are map-local, with each y counted up
 * from HEIGHT.
 */
#include "stages/world/worldmap/map/world7.h"

#include "logic/enums.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/world_clips.h"

namespace stages::world::worldmap::map {

// The three names go with the map's height of three tiles.
world7::world7(worldmap* in_owner, std::int32_t in_world_index)
    : map_abstract(in_owner, in_world_index, 7, {"1", "2", "3"}) {}

void world7::init_gate() {
    // The bar is world 6's as well; only the door picture differs between the two gates, which
    // also stand at the same place.
    set_gate(std::make_shared<gate::door>(world_index(), gate::door_pictures{"worldmap/world7/door", "worldmap/door/bar", "worldmap/door/chain"}),
             gate::door::LATER_WORLD_X, logic::enums::HEIGHT - gate::door::LATER_WORLD_D);
}

void world7::init_deco() {
    const double h = logic::enums::HEIGHT;
    make_img(deco_layer(), "worldmap/world7/doll", 672, h - 640);
    make_img(deco_layer(), "worldmap/world7/doll", 60, h - 1900);
    make_img(deco_layer(), "worldmap_pink_tree", 20, h - 1000);
    make_img(deco_layer(), "worldmap_pink_tree", 640, h - 1500);
    make_img(deco_layer(), "worldmap_pink_tree", 30, h - 2600);
    make_deco("skeleton_anim/worldmap/obj/balloon", "balloon", 680, h - 2200);
    make_deco("skeleton_anim/worldmap/obj/balloon", "balloon", 120, h - 1400);
    make_deco(world_clips::LIGHT_FILE, world_clips::LIGHT, 300, h - 800, false);
}

void world7::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

}  // namespace stages::world::worldmap::map
