/*
 * Registers the one stage help table instance with the game manager, which is handed its address
 * and not ownership.
 */
#include "logic/stage_help/stage_help_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/stage_help/local_data.h"

namespace logic::stage_help {

void stage_help_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::stage_help, &local_data::getInstance());
}

}  // namespace logic::stage_help
