/*
 * Registers the shared local_data instance with the game manager under the level slot of its
 * static tables.
 */
#include "logic/level/level_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/level/local_data.h"

namespace logic::level {

void level_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::level, &local_data::getInstance());
}

}  // namespace logic::level
