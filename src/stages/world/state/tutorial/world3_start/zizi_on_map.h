#pragma once
// World 3's opening story moves Zizi on the map once her skeletons have come.
namespace obj::character::runaway {
class zizi;
}
namespace stages::world {
class stage_world;
}

namespace stages::world::state::tutorial::world3_start {

// Zizi, made when she is missing; null without a map.
obj::character::runaway::zizi* zizi_of(stages::world::stage_world& in_owner);
// Zizi when she stands ready to move: made, with every skeleton loaded.
obj::character::runaway::zizi* ready_zizi(stages::world::stage_world& in_owner);

}  // namespace stages::world::state::tutorial::world3_start
