/*
 * Registers the enemy table singleton with the game manager under the monster key, so install()
 * must run before that table is looked up there.
 */
#include "obj/monster/monster_entries.h"

#include "logic/game/game_manager.h"
#include "logic/game/startup_entries.h"
#include "obj/monster/local_data.h"

namespace obj::monster {

void monster_entries::install() {
    ::logic::game::game_manager::getInstance().set_table(::logic::game::static_table::monster,
                                                         &local_data::getInstance());
}

}  // namespace obj::monster
