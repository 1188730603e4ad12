/*
 * Lays out world 8's map from a door gate, trees, dolls, two soul lights and the shared chaser,
 * leaving the rest to map_abstract. Each y is HEIGHT less a distance, so the tree at h - 2500
 * stands 1900 units above the one at h - 600.
 */
#include "stages/world/worldmap/map/world8.h"

#include "logic/enums.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/world_clips.h"

namespace stages::world::worldmap::map {

world8::world8(worldmap* in_owner, std::int32_t in_world_index)
    : map_abstract(in_owner, in_world_index, 8, {"1", "2", "3"}) {}

void world8::init_gate() {
    // The bar comes from world 5's folder, so it must stay there even if that world's gate
    // changes; the place is the one worlds 5 to 7 use.
    set_gate(std::make_shared<gate::door>(world_index(), gate::door_pictures{"worldmap/world8/door", "worldmap/door_world5/bar", "worldmap/door/chain"}),
             gate::door::LATER_WORLD_X, logic::enums::HEIGHT - gate::door::LATER_WORLD_D);
}

void world8::init_deco() {
    const double h = logic::enums::HEIGHT;
    make_img(deco_layer(), "worldmap/world8/tree_l", 0, h - 600);
    make_img(deco_layer(), "worldmap/world8/tree_r", 630, h - 900);
    make_img(deco_layer(), "worldmap/world8/tree_l", 10, h - 1800);
    make_img(deco_layer(), "worldmap/world8/tree_r", 640, h - 2500);
    make_img(deco_layer(), "worldmap/world8/doll_pumpkin", 30, h - 1350);
    make_img(deco_layer(), "worldmap/world8/doll_pumpkin", 140, h - 2300);
    make_img(deco_layer(), "worldmap/world8/doll", 672, h - 1900);
    make_deco(world_clips::SOUL_LIGHT_FILE, world_clips::SOUL_LIGHT, 200, h - 1100, true);
    make_deco(world_clips::SOUL_LIGHT_FILE, world_clips::SOUL_LIGHT, 520, h - 2050, true);
}

void world8::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

}  // namespace stages::world::worldmap::map
