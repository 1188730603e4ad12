/*
 * Hands the game manager a pointer to the one score table, filed under static_table::score.
 */
#include "logic/score/score_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/score/local_data.h"

namespace logic::score {

void score_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::score, &local_data::getInstance());
}

}  // namespace logic::score
