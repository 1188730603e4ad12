/*
 * Lays out world 6's map from a door gate, a column of pictures, one soul light and the shared
 * chaser, leaving the rest to map_abstract. Every y is HEIGHT less a distance, so the pieces keep
 * their places relative to that line if HEIGHT changes.
 */
#include "stages/world/worldmap/map/world6.h"

#include "logic/enums.h"
#include "stages/world/worldmap/map/gate/door.h"
#include "stages/world/worldmap/map/world_clips.h"

namespace stages::world::worldmap::map {

world6::world6(worldmap* in_owner, std::int32_t in_world_index)
    : map_abstract(in_owner, in_world_index, 6, {"1", "2", "3"}) {}

void world6::init_gate() {
    // Only the door picture is this world's own; the bar is shared with world 7, and the chain
    // with worlds 5, 7 and 8.
    set_gate(std::make_shared<gate::door>(world_index(), gate::door_pictures{"worldmap/world6/door", "worldmap/door/bar", "worldmap/door/chain"}),
             gate::door::LATER_WORLD_X, logic::enums::HEIGHT - gate::door::LATER_WORLD_D);
}

void world6::init_deco() {
    const double h = logic::enums::HEIGHT;
    make_img(deco_layer(), "worldmap/world6/wood1", 20, h - 520);
    make_img(deco_layer(), "worldmap/world6/wood2", 660, h - 760);
    make_img(deco_layer(), "worldmap/world6/wood3", 10, h - 1240);
    make_img(deco_layer(), "worldmap/world6/wood4", 640, h - 1700);
    make_img(deco_layer(), "worldmap/world6/wood5", 30, h - 2350);
    // The wood2 picture is used a second time here, so a new drawing of it shows in both places.
    make_img(deco_layer(), "worldmap/world6/wood2", 650, h - 2700);
    make_img(deco_layer(), "worldmap/world6/bread", 680, h - 1100);
    make_img(deco_layer(), "worldmap/world6/bread", 120, h - 2000);
    make_img(deco_layer(), "worldmap/world6/doll", 672, h - 2250);
    make_deco(world_clips::SOUL_LIGHT_FILE, world_clips::SOUL_LIGHT, 300, h - 1450, true);
}

void world6::init_chaser() { init_chaser_internal(world_clips::CHASER1_FILE, world_clips::CHASER1); }

}  // namespace stages::world::worldmap::map
