#pragma once
// Where a world's first stage button stands on the map, for the stories
// that walk the heroine up to it.
#include <optional>

#include "logic/util/position.h"

namespace stages::world::worldmap::map {
class map_abstract;
}

namespace stages::world::state::tutorial {

// The map position of the button of the root stage of that map's world;
// none when the map, its world record or the button is missing.
std::optional<logic::util::position> root_stage_pos(const stages::world::worldmap::map::map_abstract* in_map);

}  // namespace stages::world::state::tutorial
