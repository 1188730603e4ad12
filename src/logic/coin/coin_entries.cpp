/*
 * Hands the game manager a pointer to the single coin table, under the static_table::coin slot.
 */
#include "logic/coin/coin_entries.h"

#include "logic/coin/local_data.h"
#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"

namespace logic::coin {

void coin_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::coin, &local_data::getInstance());
}

}  // namespace logic::coin
