/*
 * Registers the wall-pattern table with the game manager by pointer, under the wall entry of its
 * static tables.
 */
#include "obj/wall/wall_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "obj/wall/local_data.h"

namespace obj::wall {

void wall_entries::install() {
    ::logic::game::game_manager::getInstance().set_table(::logic::game::static_table::wall, &local_data::getInstance());
}

}  // namespace obj::wall
