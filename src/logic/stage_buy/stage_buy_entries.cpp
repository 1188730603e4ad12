/*
 * Hands the game manager the address of the one pass table, filed under its stage_buy slot.
 */
#include "logic/stage_buy/stage_buy_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "logic/stage_buy/local_data.h"

namespace logic::stage_buy {

void stage_buy_entries::install() {
    game::game_manager::getInstance().set_table(game::static_table::stage_buy, &local_data::getInstance());
}

}  // namespace logic::stage_buy
