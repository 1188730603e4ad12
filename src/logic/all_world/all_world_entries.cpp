/*
 * Registers the world graph loader with the game manager as its all_world table; asking for the
 * instance creates it on first use.
 */
#include "logic/all_world/all_world_entries.h"

#include "logic/all_world/local_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"

namespace logic::all_world {

void all_world_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::all_world, &local_data::getInstance());
}

}  // namespace logic::all_world
