/*
 * Hands the game manager two callbacks for the saved settings, one loading and one resetting them;
 * save_data is fetched when they run.
 */
#include "logic/game/game_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/save_data.h"
#include "logic/game/startup_entries.h"

namespace logic::game {

void game_entries::install() {
    game_manager& manager = game_manager::getInstance();
    manager.set_store(
        saved_store::game_settings, [] { return save_data::getInstance().load(); },
        [] { save_data::getInstance().reset(); });
}

}  // namespace logic::game
