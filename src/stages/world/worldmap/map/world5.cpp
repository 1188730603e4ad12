/*
 * Lays out world 5's map from a door gate, a few pictures and clips and the shared chaser, leaving
 * the rest to map_abstract. Heights are written as distances up from HEIGHT, so h - 700 is 700
 * units above that line.
 */
#include "stages/world/worldmap/map/world5.h"

#include "logic/enums.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/world_clips.h"

namespace stages::world::worldmap::map {

world5::world5(worldmap* in_owner, std::int32_t in_world_index)
    : map_abstract(in_owner, in_world_index, 5, {"1", "2"}) {}

void world5::init_gate() {
    // World 8's gate uses this bar picture too, and worlds 6 to 8 share the chain and the door's
    // place, so a change to any of these reaches those maps as well.
    set_gate(std::make_shared<gate::door>(world_index(), gate::door_pictures{"worldmap/door_world5/door", "worldmap/door_world5/bar", "worldmap/door/chain"}),
             gate::door::LATER_WORLD_X, logic::enums::HEIGHT - gate::door::LATER_WORLD_D);
}

void world5::init_deco() {
    const double h = logic::enums::HEIGHT;
    make_deco(world_clips::LIGHT_FILE, world_clips::LIGHT, 120, h - 700, false);
    make_deco(world_clips::LIGHT_FILE, world_clips::LIGHT, 560, h - 1500, false, -1);
    make_deco("skeleton_anim/worldmap/obj/balloon", "balloon", 620, h - 1000);
    make_deco("skeleton_anim/worldmap/obj/slime", "slime", 90, h - 1350);
    make_deco("skeleton_anim/worldmap/obj/chick", "chick", 600, h - 1800);
    make_img(deco_layer(), "worldmap_tree", 10, h - 560);
    make_img(deco_layer(), "worldmap_pink_tree", 648, h - 860);
    make_img(deco_layer(), "worldmap_tree", 20, h - 1700);
}

void world5::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

}  // namespace stages::world::worldmap::map
