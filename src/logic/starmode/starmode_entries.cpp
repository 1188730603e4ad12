/*
 * Passes the address of the star-mode table's one instance to the game manager, filed under the
 * starmode table id.
 */
#include "logic/starmode/starmode_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/starmode/local_data.h"

namespace logic::starmode {

void starmode_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::starmode, &local_data::getInstance());
}

}  // namespace logic::starmode
