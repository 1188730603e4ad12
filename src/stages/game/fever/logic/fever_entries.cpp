/*
 * Puts the local_data singleton into the game manager's fever slot, passing its address, so both
 * work on the same table object.
 */
#include "stages/game/fever/logic/fever_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "stages/game/fever/logic/local_data.h"

namespace stages::game::fever::logic {

void fever_entries::install() {
    ::logic::game::game_manager::getInstance().set_table(::logic::game::static_table::fever, &local_data::getInstance());
}

}  // namespace stages::game::fever::logic
