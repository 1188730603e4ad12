/*
 * Gives the game manager a pointer to the one positions table, which local_data's getInstance()
 * supplies and the application's owner holds.
 */
#include "logic/worldmap/worldmap_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/worldmap/local_data.h"

namespace logic::worldmap {

void worldmap_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::worldmap, &local_data::getInstance());
}

}  // namespace logic::worldmap
